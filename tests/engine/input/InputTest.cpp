/*
 * Checks the per-frame view of input: press and release flags, touches with their phases, the back
 * key and the release event. Down, Move and Up on the injector merely queue input, and the next
 * Step turns it into the state that Input reports. The tests therefore step one frame at a time
 * and look for flags that last a single frame beside state that persists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/TestInputBackend.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {

class InputTest : public EngineFixture {
protected:
    PointerInjector pointer{[this] { Step(); }};
};

TEST_F(InputTest, WentDownAndUpStayTrueForExactlyOneFrame) {
    pointer.Down({10, 20});
    EXPECT_FALSE(Input::PrimaryWentDownThisFrame()) << "takes effect in the next input phase";
    Step();
    EXPECT_TRUE(Input::PrimaryWentDownThisFrame());
    EXPECT_TRUE(Input::PrimaryPointer().IsDown);
    EXPECT_EQ(Input::PrimaryPointer().Position, (Vector2{10, 20}));
    // With no new input the press flag clears, while IsDown holds until the release.
    Step();
    EXPECT_FALSE(Input::PrimaryWentDownThisFrame());
    EXPECT_TRUE(Input::PrimaryPointer().IsDown);

    pointer.Up({30, 40});
    Step();
    EXPECT_TRUE(Input::PrimaryWentUpThisFrame());
    EXPECT_FALSE(Input::PrimaryPointer().IsDown);
    Step();
    EXPECT_FALSE(Input::PrimaryWentUpThisFrame());
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    struct Frame {
        // A plain function pointer takes lambdas without captures, so the injector is passed in as
        // an argument.
        void (*act)(PointerInjector&);
        int count;
        TouchPhase phase;
        Vector2 delta;
    };
    // The frames form one gesture and depend on their order. The delta is measured from the
    // previous frame, so (100, 100) to (130, 90) gives (30, -10), and a lifted finger still counts
    // as a touch in the frame where it ends.
    const Frame frames[] = {
        {[](PointerInjector& p) {
             p.Down({100, 100});
         },
         1,
         TouchPhase::Began,
         {0, 0}},
        {[](PointerInjector&) {}, 1, TouchPhase::Stationary, {0, 0}},
        {[](PointerInjector& p) {
             p.Move({130, 90});
         },
         1,
         TouchPhase::Moved,
         {30, -10}},
        {[](PointerInjector& p) {
             p.Up({130, 90});
         },
         1,
         TouchPhase::Ended,
         {0, 0}},
    };
    for (const Frame& f : frames) {
        f.act(pointer);
        Step();
        ASSERT_EQ(Input::TouchCount(), f.count);
        EXPECT_EQ(Input::GetTouch(0).Phase, f.phase);
        EXPECT_EQ(Input::GetTouch(0).DeltaPosition, f.delta);
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Canceled) << "out of range reads a default";
}

TEST_F(InputTest, TouchesHoldsTheAskedNumberOfFingers) {
    // Runs its own frame, as the count is read without a Step.
    pointer.Touches(3);
    EXPECT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::GetTouch(2).FingerId, 2);
    pointer.Touches(1);
    // Lifted fingers are still counted in the frame that ends them, so one more frame must pass
    // before the count falls.
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    pointer.Touches(0);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
    // The helper steps the frame itself, so the flag is already set here and the next Step clears
    // it.
    pointer.PressBack();
    EXPECT_TRUE(Input::BackKeyDownThisFrame());
    Step();
    EXPECT_FALSE(Input::BackKeyDownThisFrame());
}

TEST_F(InputTest, PrimaryPointerUpEventCarriesTheReleasePoint) {
    std::vector<Vector2> ups;
    Input::OnPrimaryPointerUp().Add([&](Vector2 p) { ups.push_back(p); });
    pointer.Click(Vector2{5, 6});
    pointer.Down({1, 1}, 1);  // another finger is not the primary pointer
    Step();
    pointer.Up({1, 1}, 1);
    Step();
    EXPECT_EQ(ups, (std::vector<Vector2>{{5, 6}}));
}

}  // namespace
