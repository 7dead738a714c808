// The end of a round as a player sees it, in the whole app: online against
// the loopback peers set up as gondel-peer sets itself up, and offline with
// the mock. From "G4" on, the dark background lies behind the seats and each
// seat shows its points of the round for the pause the record gives; what
// follows (round 2's "G2" online, "G5" offline) comes only after it.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "OnlineMatchFixture.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "engine/ui/Text.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"

namespace {

using namespace std::chrono_literals;
using offline_match::Named;

// What the player sees of the last "G4" and when it came.
struct RoundResultWatch {
    std::shared_ptr<GondelEndRoundCommandDTO> record;
    std::vector<engine::Duration> endsAt;

    // The text the seat at the score's position shows as its round points.
    static std::string PointsShown(int32_t position) {
        for (GondelPlayer* seat : engine::FindObjectsOfType<GondelPlayer>()) {
            if (seat->GetPosition() != position || seat->Presenter() == nullptr)
                continue;
            engine::Transform* found = seat->Presenter()->Transform().FindByPath(
                seat->IsClient() ? "Client/PointsBadge/RoundPoints"
                                 : "Opponent/PointsBadge/RoundPoints");
            auto* text =
                found != nullptr ? found->GameObject().GetComponent<engine::Text>() : nullptr;
            return text != nullptr && found->GameObject().ActiveInHierarchy() ? text->GetText()
                                                                              : "(hidden)";
        }
        return "(no seat)";
    }
    // Each seat shows the record's points of the round, one seat some.
    void ExpectPointsShown() const {
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->RoundScoreData.size(), 2u);
        int32_t total = 0;
        for (const GondelRoundScoreData& score : record->RoundScoreData) {
            EXPECT_EQ(PointsShown(score.Position), std::to_string(score.RoundPoints))
                << "the seat at " << score.Position;
            total += score.RoundPoints;
        }
        EXPECT_GT(total, 0) << "the round's winner scored";
    }
    // The background over the table's felt and under both seats, among
    // the seats' siblings.
    static void ExpectBackgroundBehindTheSeats() {
        engine::GameObject* background = Named("EndRoundDarkBackground");
        ASSERT_NE(background, nullptr) << "the dark background is on screen";
        engine::Transform* table = background->Transform().Parent();
        ASSERT_NE(table, nullptr);
        const int at = background->Transform().SiblingIndex();
        for (int i = 0; i < table->ChildCount(); ++i) {
            const std::string& name = table->GetChild(i)->GameObject().Name();
            if (name == "BG")
                EXPECT_LT(i, at) << "the felt is under the background";
            if (name == "PlayerSeat" || name == "OpponentSeat")
                EXPECT_GT(i, at) << name << " is over the background";
        }
    }
};

class RoundResultOnlineTest : public online_match::OnlineMatchRoadFixture {};

TEST_F(RoundResultOnlineTest, RoundOnesResultStaysForItsPauseBeforeRoundTwoIsDealt) {
    RoundResultWatch watch;
    std::vector<engine::Duration> roundsAt;
    hooks.push_back(
        EndRoundCommand::EndRoundReceivedFromServer().AddScoped([&](std::shared_ptr<DTO> dto) {
            watch.record = std::dynamic_pointer_cast<GondelEndRoundCommandDTO>(dto);
            watch.endsAt.push_back(Clock().Monotonic());
        }));
    hooks.push_back(StartRoundCommand::OnCommandReceived().AddScoped(
        [&](std::shared_ptr<DTO>) { roundsAt.push_back(Clock().Monotonic()); }));
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    stopPlaying = [&] { return !watch.endsAt.empty(); };
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_EQ(watch.endsAt.size(), 1u);
    ASSERT_EQ(roundsAt.size(), 1u) << "round 1's";
    ASSERT_NE(watch.record, nullptr);
    EXPECT_EQ(watch.record->StartRoundTime, PlainCardMatchScript::kStartRoundTime);

    // Late in the pause: the result is on screen, round 2 not yet.
    StepFor(2500ms - (Clock().Monotonic() - watch.endsAt.front()));
    EXPECT_EQ(roundsAt.size(), 1u) << "round 2 came during the pause";
    ASSERT_NO_FATAL_FAILURE(RoundResultWatch::ExpectBackgroundBehindTheSeats());
    watch.ExpectPointsShown();
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->GetAllCardsFromPlayer().empty()) << "no card of round 2 yet";
    Snapshot("round-result.png");

    ASSERT_TRUE(PumpForGameTime([&] { return roundsAt.size() == 2; }, 80s));
    EXPECT_GE(roundsAt[1] - watch.endsAt.front(),
              engine::Duration(std::chrono::seconds(PlainCardMatchScript::kStartRoundTime)));
    EXPECT_EQ(Named("EndRoundDarkBackground"), nullptr) << "the background goes with the pause";
    // Round 2 plays to the end of the game.
    stopPlaying = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    EXPECT_EQ(gameEnds, 1);
}

class RoundResultOfflineTest : public offline_match::OfflineModeTest {};

TEST_F(RoundResultOfflineTest, TheRoundsResultStaysForItsPauseBeforeTheEndOfTheGame) {
    RoundResultWatch watch;
    std::vector<engine::Duration> gameEndsAt;
    hooks.push_back(
        EndRoundCommand::EndRoundReceivedFromServer().AddScoped([&](std::shared_ptr<DTO> dto) {
            watch.record = std::dynamic_pointer_cast<GondelEndRoundCommandDTO>(dto);
            watch.endsAt.push_back(Clock().Monotonic());
        }));
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    hooks.push_back(EndGameCommand::EndGameReceivedFromServer().AddScoped(
        [&](std::shared_ptr<DTO>) { gameEndsAt.push_back(Clock().Monotonic()); }));
    ASSERT_NO_FATAL_FAILURE(PlayTheHand());
    ASSERT_TRUE(PumpForGameTime([&] { return roundEnds == 1; }, 40s));
    ASSERT_NE(watch.record, nullptr);
    EXPECT_EQ(watch.record->StartRoundTime, 3);

    StepFor(2500ms - (Clock().Monotonic() - watch.endsAt.front()));
    EXPECT_EQ(gameEnds, 0) << "the end of the game came during the pause";
    ASSERT_NO_FATAL_FAILURE(RoundResultWatch::ExpectBackgroundBehindTheSeats());
    watch.ExpectPointsShown();
    if (renderer != nullptr) {
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "offline-round-result.png"));
    }

    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1; }, 40s));
    ASSERT_EQ(gameEndsAt.size(), 1u);
    EXPECT_GE(gameEndsAt.front() - watch.endsAt.front(), engine::Duration(3s));
    ExpectNothingSent();
}

}  // namespace
