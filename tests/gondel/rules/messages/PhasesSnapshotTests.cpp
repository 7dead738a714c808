// The phases overlay as a player sees it, drawn offscreen into build/ for a
// look: a match of 5 phases with the opponent on phase 2, while the client's
// celebration of phase 2 shows its strip text and the star is in flight.
#include <gtest/gtest.h>

#include "gondel/FeltSnapshot.h"
#include "gondel/PhasesFixture.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "support/UiTestHelpers.h"

namespace {

class PhasesSnapshotTest : public FeltSnapshot<PhasesFixture> {};

TEST_F(PhasesSnapshotTest, TheClientsCelebrationWithTheStarInFlight) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    LoadOverlay(5);
    // Where the match stood: both on phase 2.
    GondelReconnectCommandDTO before(ReconnectCommandDTO(0, 1, UsersData(), 20, 1, 3, 1, 0, 1, 15));
    before.PhaseDataModel = std::make_shared<PhaseDataModel>(5);
    before.PhaseDataModel->UpdateClientPhases(2);
    before.PhaseDataModel->UpdateOpponentPhases(2);
    presenter->Reconnect(before);
    engine::Task<void> done = presenter->CompletePhase(Advanced(3, 2, &client), nullptr);
    GondelPhasesAnimationController& flight = *Celebration()._gondelPhasesAnimationController;
    ASSERT_TRUE(StepUntil([&] { return flight.FlightCount() == 1; }, engine::Seconds(1)));
    StepFor(engine::Milliseconds(350));
    ASSERT_EQ(flight.FlightCount(), 1u);

    const engine::FrameImage image = Snapshot("gondel-phases-celebration.png");
    const auto pixel = [&](engine::Vector3 world) {
        const engine::Vector2 at = ScreenOf(world);
        return image.At(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // The star, pale gold, on its way.
    engine::Transform& star = *flight.Transform().Children().back();
    const auto core = pixel(star.Position());
    EXPECT_GT(core.r, 220);
    EXPECT_GT(core.g, 200);
    // The strip's band, blue, left of its text.
    const auto band = pixel(Celebration()._clientTextHolder->TransformPoint({-480, 0, 0}));
    EXPECT_GT(band.b, band.r + 30);
    // The client's celebration row: slot 1 gold, slot 2 still dark.
    const auto slots = Slots(*Celebration()._clientStarContainer);
    ASSERT_EQ(slots.size(), 5u);
    const auto filled = pixel(slots[0]->Transform().Position());
    const auto waiting = pixel(slots[1]->Transform().Position());
    EXPECT_GT(filled.r, 180);
    EXPECT_LT(waiting.r, 80);
    ASSERT_TRUE(StepUntil([&] { return done.Completed(); }, engine::Seconds(3)));
}

}  // namespace
