/*
 * Drives AnimatorExtensions against a controller parsed from a JSON asset, with time advanced
 * frame by frame through the fixture. A test hands a routine to Start, which wraps it in ThenSet
 * and runs it on Host; the flag it returns turns true once the inner routine has ended, and
 * FramesUntil steps until then and reports the frames it took. The expected counts rest on 60
 * frames a second, so 0.5 s of a state is 30 frames.
 */
#include "platform/common/AnimatorExtensions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/AnimatorControllerParser.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animator;
using engine::Routine;

// Runs routines for the tests.
class Host : public engine::Component {};

// Takes the routine by value, so that the coroutine owns it while it waits; the assignment after
// the yield is reached only when the inner routine has ended. done is a plain pointer and must
// stay valid until then.
Routine ThenSet(Routine inner, bool* done) {
    co_yield std::move(inner);
    *done = true;
}

class AnimatorExtensionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::ifstream file(FixtureAssetsDir() / "anim" / "WidgetStates.anim.json");
        std::stringstream text;
        text << file.rdbuf();
        auto controller = engine::AnimatorControllerParser::Parse(text.str(), "WidgetStates");
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with animator still null.
        ASSERT_NE(controller, nullptr);
        animatorObject = engine::GameObject::Create("Panel");
        animator = &animatorObject->AddComponent<Animator>();
        animator->SetController(controller);
        host = &engine::GameObject::Create("Host")->AddComponent<Host>();
        Step();
    }

    // Starts routine on the host; the flag turns true when it has ended.
    bool* Start(Routine routine) {
        // Each flag has its own heap allocation because flags grows with every Start. The pointers
        // already handed out stay valid when the vector moves its unique_ptrs.
        auto flag = std::make_unique<bool>(false);
        bool* done = flag.get();
        flags.push_back(std::move(flag));
        host->StartRoutine(ThenSet(std::move(routine), done));
        return done;
    }

    // Frames stepped until *done, or -1 after limit frames.
    int FramesUntil(const bool* done, int limit = 200) {
        // The step comes before the check, so a routine that had already ended still counts as 1
        // frame.
        for (int frames = 1; frames <= limit; ++frames) {
            Step();
            if (*done)
                return frames;
        }
        return -1;
    }

    std::string CurrentState() const {
        // The state can only be asked for by name here, so one that is not in this list reads as
        // "?". A state added to the asset has to be added here as well before a test can expect
        // it.
        for (const char* name : {"Idle", "Show", "Outro", "Spin", "Flash"}) {
            if (animator->GetCurrentStateInfo(0).IsName(name))
                return name;
        }
        return "?";
    }

    engine::GameObject* animatorObject = nullptr;
    Animator* animator = nullptr;
    Host* host = nullptr;
    std::vector<std::unique_ptr<bool>> flags;
};

TEST_F(AnimatorExtensionsTest, HasTriggerOnlyForATriggerOfThatExactName) {
    EXPECT_TRUE(AnimatorExtensions::HasTrigger(animator, "Show"));
    EXPECT_FALSE(AnimatorExtensions::HasTrigger(animator, "show"));
    EXPECT_FALSE(AnimatorExtensions::HasTrigger(animator, "Open")) << "a bool is no trigger";
    EXPECT_FALSE(AnimatorExtensions::HasTrigger(nullptr, "Show"));
}

TEST_F(AnimatorExtensionsTest, AwaitAnimationTriggerWaitsTheStateItStarts) {
    engine::Task<void> missing = AnimatorExtensions::AwaitAnimationTrigger(animator, "Hide");
    EXPECT_TRUE(missing.Completed()) << "a missing trigger completes in the same frame";

    engine::Task<void> shown = AnimatorExtensions::AwaitAnimationTrigger(animator, "Show");
    EXPECT_EQ(CurrentState(), "Show") << "Update(0) applied the trigger at once";
    // One frame, then the 0.5 s of the state in game time.
    const int frames = StepFor(engine::Seconds(0.5));
    // The task is still open after 30 frames because the single frame it waits first comes on top
    // of the 0.5 s; two more frames are enough to finish it.
    EXPECT_FALSE(shown.Completed());
    EXPECT_TRUE(StepUntil([&] { return shown.Completed(); }, kFrame * 2));
    EXPECT_EQ(frames, 30);
}

TEST_F(AnimatorExtensionsTest, TryPlayAnimationFailuresAreLoggedAndStartNothing) {
    // The three fragments belong to the three failures provoked below, in turn: an inactive
    // object, an unknown state and a state that is not seen as current in time.
    ExpectErrors({"is inactive cannot start animation", "could not find a state matching",
                  "time to wait for animation to play timed out"});
    bool started = false;
    auto mark = [&started] { started = true; };

    animatorObject->SetActive(false);
    bool* inactive = Start(AnimatorExtensions::TryPlayAnimation(animator, "Show", 0, mark));
    // No Step lies between Start and this check, so starting a routine must already run it as far
    // as its first wait.
    EXPECT_TRUE(*inactive) << "ends in the frame it starts";
    EXPECT_TRUE(Logs().Contains("Panel is inactive cannot start animation"));
    // Active again, or the cases below would stop at the inactive check and not reach their own
    // failure.
    animatorObject->SetActive(true);

    bool* unknown = Start(AnimatorExtensions::PlayStates(animator, "Missing", 2, 0));
    EXPECT_TRUE(*unknown) << "PlayStates ends without waiting";
    EXPECT_TRUE(Logs().Contains(
        "could not find a state matching the string Missing on layer 0 in animator Panel"));
    EXPECT_FALSE(started);

    // Flash leaves at once for Idle, so it never reads as current.
    bool* flash = Start(AnimatorExtensions::TryPlayAnimation(animator, "Flash", 0, mark));
    EXPECT_TRUE(started) << "started runs right after Play";
    // started only tells that Play was called; the routine still ends in the timeout, 15 frames or
    // 0.25 s later.
    EXPECT_EQ(FramesUntil(flash), 15);
    EXPECT_TRUE(
        Logs().Contains("time to wait for animation to play timed out with animation Flash "
                        "on layer 0 in animator Panel"));
}

TEST_F(AnimatorExtensionsTest, PlayStatesReturnsAfterThePlayedStateAndTheOnesFollowingIt) {
    bool* single = Start(AnimatorExtensions::PlaySingleState(animator, "Show", 0));
    const int singleFrames = FramesUntil(single);
    // Show runs on into Outro by itself, so finding Outro here means that the routine waited out
    // Show and nothing more.
    EXPECT_EQ(CurrentState(), "Outro");
    // 0.5 s of Show: about 30 frames after the frame that played it.
    EXPECT_GE(singleFrames, 30);
    EXPECT_LE(singleFrames, 33);

    // Plays Show again while Outro is current. Show takes 0.5 s and Outro 0.25 s, which makes 45
    // frames, and the bounds allow up to 4 more for starting and for noticing the end.
    bool* two = Start(AnimatorExtensions::PlayStates(animator, "Show", 2, 0));
    const int twoFrames = FramesUntil(two);
    EXPECT_EQ(CurrentState(), "Idle");
    // Show and then Outro: 0.75 s.
    EXPECT_GE(twoFrames, 45);
    EXPECT_LE(twoFrames, 49);
}

TEST_F(AnimatorExtensionsTest, WaitForAnimationOfZeroWaitsOneFrame) {
    bool* zero = Start(AnimatorExtensions::WaitForAnimation(0));
    // Even a wait of 0 yields once, so the flag cannot be set before the next Step.
    EXPECT_FALSE(*zero);
    Step();
    EXPECT_TRUE(*zero);

    bool* tenth = Start(AnimatorExtensions::WaitForAnimation(0.1f));
    EXPECT_EQ(FramesUntil(tenth), 6);
}

TEST_F(AnimatorExtensionsTest, RemainingTimeIsWhatIsLeftOfTheCurrentPass) {
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetCurrentStateRemainingAnimationTime(*animator, 0), 0)
        << "Idle plays no clip";
    animator->Play("Spin");
    // An update of zero length puts Play into effect without moving time, so the whole 0.5 s of
    // the clip is left.
    animator->Update(engine::Duration::zero());
    EXPECT_NEAR(AnimatorExtensions::GetCurrentStateRemainingAnimationTime(*animator, 0), 0.5, 1e-4);
    animator->Update(engine::Seconds(0.6));  // 1.2 passes of the looping 0.5 s
    // 0.6 s is one full pass of 0.5 s and 0.1 s of the next, which leaves 0.4 s. Finished passes
    // drop out of the result.
    EXPECT_NEAR(AnimatorExtensions::GetCurrentStateRemainingAnimationTime(*animator, 0), 0.4, 1e-4);
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetCurrentStateRemainingAnimationTime(*animator, 7), 0)
        << "a bad layer";
}

}  // namespace
