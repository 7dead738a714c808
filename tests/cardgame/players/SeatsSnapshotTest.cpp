/*
 * Runs a turn for each of two seats on an offscreen table and checks three pixels of the turn
 * rings against the expected colours. The anchors are placed and the game sent before the step
 * that seats the players; then the turns start and ten seconds are stepped through. World
 * positions are turned into screen pixels before sampling, so the checks follow the anchors.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "SeatsFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "support/UiTestHelpers.h"

namespace {

class SeatsSnapshotTest : public SeatsFixture {};

// Both seats of the two-player table drawn offscreen into build/seats.png:
// "Me" at the client's anchor below, "Opp" above, halfway through the
// opponent's 20 s turn. The opponent's ring, filled clockwise from the top,
// shows its right half only; the client's ring is closed.
TEST_F(SeatsSnapshotTest, TheOpponentsRingIsHalfEmptyHalfwayThroughItsTurn) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(540, 960);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    NewMatch();
    viewDirector->GetPlayerPosition()->SetAnchoredPosition({0, -600});
    viewDirector->GetOtherPlayerPosition(0)->SetAnchoredPosition({0, 600});
    StepFrames(1);
    SendGame(TwoPlayers());
    Finish(step->StartStep(provider.get()));
    // Both seats are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(Seats().size(), 2u);
    Player* client = Seats()[0];
    Player* opponent = Seats()[1];
    director->ShowPlayersObject(true);
    client->Presenter()->PlayerTurnStart(false, 20, 300, 20);
    opponent->Presenter()->PlayerTurnStart(true, 20, 300, 20);
    StepFor(engine::Seconds(10));
    StepFrames(2);

    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "seats.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    // Reads the pixel dx world units beside a ring's centre: 80 is to its right, -80 to its left.
    auto rgbAt = [&](const Player& seat, float dx) {
        const engine::Vector3 centre =
            Part(seat, seat.IsClient() ? "Client/Ring" : "Opponent/Ring")->Transform().Position();
        const engine::Vector2 screen = ScreenOf({centre.x + dx, centre.y, centre.z});
        const auto p = image->At(static_cast<int>(screen.x), static_cast<int>(screen.y));
        return std::vector<int>{p.r, p.g, p.b};
    };
    auto bytes = [](engine::Color c) {
        // The added 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
        auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
        return std::vector<int>{byte(c.r), byte(c.g), byte(c.b)};
    };
    // Each channel may differ by up to 3: 100 against 103 passes, 104 does not.
    auto near = [](const std::vector<int>& a, const std::vector<int>& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 3)
                return false;
        return true;
    };
    EXPECT_TRUE(near(rgbAt(*opponent, 80), bytes(kOpponentRing)));
    EXPECT_TRUE(near(rgbAt(*opponent, -80), bytes(kBackdrop)));
    EXPECT_TRUE(near(rgbAt(*client, 80), bytes(kBackdrop)));
}

}  // namespace
