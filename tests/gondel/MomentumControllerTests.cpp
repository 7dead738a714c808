// The pre-game flow's momentum holder: a model of its own, filled value by
// value.
#include <gtest/gtest.h>

#include "gondel/presentation/MomentumController.h"
#include "support/EngineFixture.h"

namespace {

class MomentumControllerTest : public EngineFixture {};

}  // namespace

TEST_F(MomentumControllerTest, EachControllerFillsAFreshModelOfItsOwn) {
    MomentumController controller;
    // Filling one controller must leave this one alone, which is checked again at the end.
    const MomentumController other;
    ASSERT_NE(controller.MomentumModel(), nullptr);
    EXPECT_NE(controller.MomentumModel(), other.MomentumModel());
    EXPECT_EQ(controller.MomentumModel()->WinStreak(), -1) << "empty until filled";
    int updates = 0;
    // Subscribed before the fill, so that its notification is counted.
    const auto subscription =
        controller.MomentumModel()->OnDataUpdated.AddScoped([&] { ++updates; });
    controller.InitModel(MomentumState::I, 3, 4, 6, true);
    // Five values are set, but listeners are told once for the whole fill.
    EXPECT_EQ(updates, 1);
    const MomentumModel& model = *controller.MomentumModel();
    EXPECT_EQ(model.MomentumState(), MomentumState::I);
    EXPECT_EQ(model.MinLevel(), 3);
    EXPECT_EQ(model.WinStreak(), 4);
    EXPECT_EQ(model.WinsThreshold(), 6);
    EXPECT_TRUE(model.IsFirstTime());
    // Still -1, so the 4 given to the first controller did not reach a shared model.
    EXPECT_EQ(other.MomentumModel()->WinStreak(), -1);
}
