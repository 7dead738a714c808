/*
 * Runs an avatar's jump frame by frame on the fixture's clock and checks how high it arcs, where
 * it lands, when it changes its place among its siblings and when its task ends. SetUp builds a
 * jump with plain curves and known powers, and the arc tests go through one helper that starts the
 * jump, steps it to its end and answers the peak.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "missions/views/lava/LavaJumpTween.h"
#include "support/EngineFixture.h"

namespace {

// The line is straight, but its middle key matters: the arc tests depend on the jump bending a
// copy of it, and check that the original still holds 0.5.
engine::AnimationCurve Linear3() {
    engine::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(0.5f, 0.5f);
    curve.AddKey(1, 1);
    return curve;
}

}  // namespace

// An avatar standing third of three on a stage, jumping to a place on the
// next tile without a controller (so with no sound or haptic to play).
class LavaJumpTweenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        stage = engine::GameObject::Create("Stage");
        // Two siblings come first so that the avatar starts at sibling index 2, and a move to
        // index 0 can be seen.
        engine::GameObject::Create("Back", &stage->Transform(), true);
        engine::GameObject::Create("Middle", &stage->Transform(), true);
        avatar = engine::GameObject::Create("Avatar", &stage->Transform(), true);
        jump = &avatar->AddComponent<LavaJumpTween>();
        jump->_tweenSpeed = 0.6f;
        jump->_landingTriggerTime = 0.6f;
        jump->_tweenCurveX = Linear3();
        jump->_targetOverTweenCurveY = Linear3();
        jump->_targetBelowTweenCurveY = Linear3();
        // The threshold separates the two arc tests: a rise of 0.1 stays under it and takes power
        // 3, a drop of 5 goes beyond it and takes power 0.5.
        jump->_yThreshold = 0.5f;
        jump->_jumpPowerUnderThreshold = 3;
        jump->_jumpPowerOverThreshold = 0.5f;
        jump->_delayForSiblingChange = 0.2f;
        target = engine::GameObject::Create("Landing");
    }
    void TearDown() override {
        // The avatar is a child of the stage and is not destroyed by itself here, so a test may
        // destroy it earlier.
        engine::Destroy(stage);
        engine::Destroy(target);
        EngineFixture::TearDown();
    }

    // Runs a jump to the place and answers the highest y seen on the way.
    float HighestOnTheWay(engine::Vector3 place) {
        target->Transform().SetPosition(place);
        auto task = jump->PlayTweenAnimation(engine::Ref<engine::Transform>(&target->Transform()),
                                             avatar->Transform().Position(), false, true);
        float highest = avatar->Transform().Position().y;
        // The frame limit turns a jump that does not end into a failed expectation below instead
        // of an endless loop.
        for (int frame = 0; frame < 90 && !task.Completed(); ++frame) {
            Step();
            highest = std::max(highest, avatar->Transform().Position().y);
        }
        EXPECT_TRUE(task.Completed());
        return highest;
    }

    engine::GameObject* stage = nullptr;
    engine::GameObject* avatar = nullptr;
    engine::GameObject* target = nullptr;
    LavaJumpTween* jump = nullptr;
};

TEST_F(LavaJumpTweenTest, SmallStepUpArcsWithThePowerUnderTheThreshold) {
    // 0.1 up with power 3: the middle of the arc is three times the rise.
    const float highest = HighestOnTheWay({2, 0.1f, 0});
    // The rise of 0.1 times 3 gives 0.3. The tolerance is wide because the height is read once per
    // frame and the true peak can fall between two frames.
    EXPECT_NEAR(highest, 0.3f, 0.05f);
    EXPECT_NEAR(avatar->Transform().Position().x, 2, 1e-3);
    EXPECT_NEAR(avatar->Transform().Position().y, 0.1f, 1e-3);
    // The authored curve is copied, not edited.
    ASSERT_EQ(jump->_targetOverTweenCurveY.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(jump->_targetOverTweenCurveY.Keys()[1].value, 0.5f);
}

TEST_F(LavaJumpTweenTest, FarDropArcsWithThePowerOverTheThreshold) {
    // 5 down with power 0.5: the negative middle key lifts the avatar by half
    // the drop before it falls.
    const float highest = HighestOnTheWay({2, -5, 0});
    EXPECT_NEAR(highest, 2.5f, 0.3f);
    EXPECT_NEAR(avatar->Transform().Position().y, -5, 1e-3);
    EXPECT_FLOAT_EQ(jump->_targetBelowTweenCurveY.Keys()[1].value, 0.5f);
}

TEST_F(LavaJumpTweenTest, LandingAvatarGoesBehindItsSiblingsAfterTheDelay) {
    target->Transform().SetPosition({2, 0, 0});
    auto task = jump->PlayTweenAnimation(engine::Ref<engine::Transform>(&target->Transform()), {},
                                         false, false);
    EXPECT_EQ(avatar->Transform().SiblingIndex(), 2);
    // The delay is 0.2 s: at 0.1 s the order must be untouched, and at 0.1 + 0.15 = 0.25 s the
    // change must have happened.
    StepFor(engine::Seconds(0.1));
    EXPECT_EQ(avatar->Transform().SiblingIndex(), 2);
    StepFor(engine::Seconds(0.15));
    EXPECT_EQ(avatar->Transform().SiblingIndex(), 0);
    EXPECT_TRUE(task.Completed()) << "ends without waiting for the moves";
}

TEST_F(LavaJumpTweenTest, CurveWithoutMiddleKeyOnlyMovesSideways) {
    engine::AnimationCurve flat;
    flat.AddKey(0, 0);
    jump->_targetOverTweenCurveY = flat;
    // The place lies 0.1 up, yet the height must stay at 0: the one-key curve drops the vertical
    // move, while the sideways move still arrives.
    EXPECT_NEAR(HighestOnTheWay({2, 0.1f, 0}), 0, 1e-3);
    EXPECT_NEAR(avatar->Transform().Position().x, 2, 1e-3);
    EXPECT_EQ(Logs().CountContaining("fewer than two keys"), 1u);
}

TEST_F(LavaJumpTweenTest, DestroyedAvatarEndsItsJumpQuietly) {
    target->Transform().SetPosition({2, 0, 0});
    auto task = jump->PlayTween(engine::Ref<engine::Transform>(&target->Transform()), true);
    StepFor(engine::Seconds(0.2));
    // At 0.2 s the jump is under way, so its task has to notice that the avatar is gone. The
    // pointer is cleared because it no longer points to a live object.
    engine::Destroy(avatar);
    avatar = nullptr;
    StepFrames(3);
    EXPECT_TRUE(task.Completed());
}
