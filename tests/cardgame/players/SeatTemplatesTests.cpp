#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "SeatsFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class SeatTemplatesTest : public SeatsFixture {};

// The seat and its view authored as data files (tests/fixtures/cardgame):
// every field the seat classes name is read, and the seats work from them.
TEST_F(SeatTemplatesTest, SeatsAuthoredAsDataAreBuiltAndShown) {
    // The game's plain seat presenter on the view says so once per seat.
    ExpectErrors({"Not implemented"});
    engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "tests" / "fixtures" /
                                   "cardgame" / "catalog.json");
    std::vector<std::pair<engine::Component*, std::string>> avatars;
    PlayerView::SetAvatarHook(
        [&](engine::Component& view, const std::string& id) { avatars.emplace_back(&view, id); });
    const std::size_t notImplemented = CountLines("Not implemented");
    NewMatch("CardgameFixture/Seat");
    SendGame(TwoPlayers());
    Finish(step->StartStep(provider.get()));
    StepFrames(2);
    ASSERT_EQ(Seats().size(), 2u);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    EXPECT_EQ(CountLines("Not implemented"), notImplemented + 2);

    Player& client = *Seats()[0];
    Player& opponent = *Seats()[1];
    ASSERT_TRUE(client.IsClient());
    EXPECT_EQ(client.RectTransform(), client.GameObject().RectTransformOrNull());
    EXPECT_EQ(client.GetPlayerPositionOnBoard(),
              client.Presenter()->GameObject().RectTransformOrNull());
    for (Player* seat : {&client, &opponent}) {
        const char* side = seat->IsClient() ? "Client" : "Opponent";
        SCOPED_TRACE(side);
        PlayerView& view = *seat->Presenter()->View;
        ASSERT_EQ(view._nicknameTexts.size(), 2u);
        for (const auto& text : view._nicknameTexts)
            EXPECT_EQ(text->GetText(), seat->IsClient() ? "Me" : "Opp");
        // Shown at once: the seat's template says so.
        EXPECT_EQ(Part(*seat, side)->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
        EXPECT_EQ(Part(*seat, std::string(side) + "/Ring")->GetComponent<engine::Image>(),
                  seat->IsClient() ? view._playerTimerIndication.Get()
                                   : view._opponentTimerIndication.Get());
    }
    ASSERT_EQ(avatars.size(), 2u);
    EXPECT_EQ(avatars[0].first, Part(client, "Client/Avatar")->GetComponent<engine::Image>());
    EXPECT_EQ(avatars[0].second, "Avatar_M_12");
    EXPECT_EQ(avatars[1].first, Part(opponent, "Opponent/Avatar")->GetComponent<engine::Image>());
    EXPECT_EQ(avatars[1].second, "Avatar_F_3");

    // The authored clips mark the opponent's turn on the client's side.
    client.Presenter()->PlayerTurnStart(false, 20, 300, 20);
    StepFrames(2);
    EXPECT_TRUE(Part(client, "Client")
                    ->GetComponent<engine::ClipPlayer>()
                    ->IsPlaying(PlayerView::OPPONENT_TURN_CLIP));
}

}  // namespace
