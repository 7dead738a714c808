/*
 * Checks the task returned for playing a clip: when it completes, and how it ends for an unknown
 * clip, a missing player, a cancelled token or a destroyed object. The fixture builds one object
 * with a looping Idle clip, and tests add an Intro clip and step frames by hand. Because time
 * moves only through those steps, waits can be checked to the exact frame.
 */
#include "platform/socket/AsyncAnimationUtilities.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceled.h"
#include "support/EngineFixture.h"

namespace {

using engine::ClipInfo;
using engine::ClipPlayer;
using engine::ClipWrapMode;
using engine::Duration;

class AsyncAnimationUtilitiesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = engine::GameObject::Create("Intro");
        player = &object->AddComponent<ClipPlayer>();
        // With automatic play off, a clip runs only because a test started it.
        player->SetPlayAutomatically(false);
        // Idle loops, so it cannot end by itself and be mistaken for a clip that was replaced.
        player->AddClip(ClipInfo{"Idle", 5, ClipWrapMode::Loop, 1});
        Step();
    }

    // Steps until the task completes; the number of frames it took, or -1
    // after `limit` frames.
    int FramesUntilDone(const engine::Task<void>& task, Duration dt, int limit = 400) {
        // Counting starts at 1 and the step comes before the check, so a task that ends in the
        // first step gives 1, and so does one that was already complete.
        for (int frames = 1; frames <= limit; ++frames) {
            Step(dt);
            if (task.Completed())
                return frames;
        }
        return -1;
    }

    engine::GameObject* object = nullptr;
    ClipPlayer* player = nullptr;
};

// The wait is the clip length rounded up to whole milliseconds, in game
// time, counted from the next frame.
TEST_F(AsyncAnimationUtilitiesTest, CompletesWhenTheClipLengthHasPassedInGameTime) {
    struct Case {
        float length;
        Duration dt;
        double timeScale;
        int frames;
    };
    const Duration tenth = engine::Milliseconds(100);
    // As a float, 0.3f is slightly more than 0.3, so a plain round-up in double precision would
    // give 301 ms and 19 frames in place of 18. At scale 0.5 a 100 ms frame counts as 50 ms, so
    // 500 ms takes 10 frames.
    const Case cases[] = {
        {0.3004f, kFrame, 1, 19},                          // 301 ms: 18 frames are 300 ms
        {0.3f, kFrame, 1, 18},                             // exactly 300 ms, not 301
        {0.5f, tenth, 1, 5},      {0.5f, tenth, 0.5, 10},  // the time scale stretches the wait
        {0.0f, kFrame, 1, 1},  // an empty clip still ends in a later frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + ", scale " +
                     std::to_string(c.timeScale));
        SetTimeScale(c.timeScale);
        // Adding Intro again under the same name gives each round its own length.
        player->AddClip(ClipInfo{"Intro", c.length, ClipWrapMode::ClampForever, 1});
        engine::Task<void> task = AsyncAnimationUtilities::PlayAsync(player, "Intro");
        // This holds for the zero length as well: the task must not complete inside the call.
        EXPECT_FALSE(task.Completed());
        EXPECT_TRUE(player->IsPlaying("Intro"));
        EXPECT_FALSE(player->IsPlaying("Idle")) << "the clip played in place of the others";
        EXPECT_EQ(FramesUntilDone(task, c.dt), c.frames);
        EXPECT_NO_THROW(task.Result());
    }
    SetTimeScale(1);
}

TEST_F(AsyncAnimationUtilitiesTest, AnUnknownClipFailsTheTaskAfterPlayWasRequested) {
    // Idle is started first so that there is something an unknown name could wrongly stop.
    player->Play("Idle");
    engine::Task<void> task = AsyncAnimationUtilities::PlayAsync(player, "Outro");
    // The error is held in the task, so PlayAsync itself returns normally and the throw comes from
    // Result().
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::invalid_argument);
    EXPECT_TRUE(player->IsPlaying("Idle")) << "playing an unknown name changes nothing";
}

TEST_F(AsyncAnimationUtilitiesTest, NoAnimationCompletesAtOnce) {
    EXPECT_TRUE(AsyncAnimationUtilities::PlayAsync(nullptr, "Intro").Completed());

    // The Ref turns false once its component is destroyed, which happens in the step after
    // Destroy. The assertion makes sure the call below really gets a dead reference and not a live
    // player.
    engine::Ref<ClipPlayer> gone(player);
    engine::Destroy(object);
    Step();
    ASSERT_FALSE(gone);
    engine::Task<void> task = AsyncAnimationUtilities::PlayAsync(gone, "Idle");
    EXPECT_TRUE(task.Completed());
    EXPECT_NO_THROW(task.Result());
}

TEST_F(AsyncAnimationUtilitiesTest, CancellationEndsTheTaskAsCancelledAndLeavesTheClipPlaying) {
    player->AddClip(ClipInfo{"Intro", 1, ClipWrapMode::Once, 1});

    engine::CancellationTokenSource source;
    engine::Task<void> byToken =
        AsyncAnimationUtilities::PlayAsync(player, "Intro", source.Token());
    StepFrames(3);
    source.Cancel();
    // No step lies between Cancel() and this check, so cancellation has to reach the task at once
    // and not on the next frame.
    EXPECT_TRUE(byToken.IsCanceled());
    EXPECT_THROW(byToken.Result(), engine::OperationCanceled);
    EXPECT_TRUE(player->IsPlaying("Intro")) << "cancelling does not stop the clip";

    // This task has no token; the end of the player's object is what cancels it.
    engine::Task<void> byDestroy = AsyncAnimationUtilities::PlayAsync(player, "Intro");
    engine::Destroy(object);
    EXPECT_FALSE(byDestroy.Completed()) << "destroy is deferred to the end of the frame";
    Step();
    EXPECT_TRUE(byDestroy.IsCanceled());

    engine::CancellationTokenSource early;
    early.Cancel();
    // A second object is needed because the first one and its player are gone by now.
    auto other = engine::GameObject::Create("Other");
    auto& clips = other->AddComponent<ClipPlayer>();
    clips.AddClip(ClipInfo{"Intro", 1, ClipWrapMode::Once, 1});
    engine::Task<void> preCancelled =
        AsyncAnimationUtilities::PlayAsync(&clips, "Intro", early.Token());
    // A token cancelled beforehand ends only the wait: the clip is still started, as the next
    // check shows.
    EXPECT_TRUE(preCancelled.IsCanceled());
    EXPECT_TRUE(clips.IsPlaying("Intro"));
}

}  // namespace
