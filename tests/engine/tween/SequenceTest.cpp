/*
 * Checks how a sequence lays out tweens, intervals and callbacks on one timeline, and how it ends
 * when it is killed, completed or loses a target. Tweens made by the fixture log their start and
 * end with the frame number, so one comparison covers both order and timing. A sequence begins at
 * time 0 in its first frame and moves on from the next, which is why expected frames are one
 * higher than the elapsed frames. Other tests collect callback names in a local list.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SequenceTest : public EngineFixture {
protected:
    // A linear tween of `value` to `end` that logs its start and completion
    // with the frame.
    Tween Logged(const std::string& name, float& value, float end, Duration duration) {
        // The getter, setter and start callback share this pointer, so the value must outlive the
        // tween. They see changes made to it from outside, which the first test uses.
        float* v = &value;
        return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name, v] { Log(name + " start " + Num(*v)); })
            .OnComplete([this, name] { Log(name + " end"); });
    }
    void Log(const std::string& what) {
        m_log.push_back(std::to_string(Time::FrameCount()) + ": " + what);
    }
    // The cast cuts off the fraction, so only whole start values appear exactly in the log.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v)); }

    std::vector<std::string> m_log;
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksFollowTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence seq = Tweens::Sequence();
    // The layout is A at 0-100 ms, B joined to A at 0-50, C after A at 100-200 and D inserted at
    // 50-75. "mid" sits at 150 and "last" at the end, 200. Insert and Join fall inside the
    // existing span, so the duration is the 200 ms of the two appended tweens.
    seq.Append(Logged("A", a, 1, Milliseconds(100)))
        .Join(Logged("B", b, 1, Milliseconds(50)))
        .Append(Logged("C", c, 1, Milliseconds(100)))
        .Insert(Milliseconds(50), Logged("D", d, 1, Milliseconds(25)))
        .InsertCallback(Milliseconds(150), [this] { Log("mid"); })
        .AppendCallback([this] { Log("last"); })
        .OnComplete([this] { Log("sequence end"); });
    EXPECT_EQ(seq.GetDuration(), Milliseconds(200));
    StepFrames(2);
    c = 10;  // C takes its start value only when the timeline reaches it
    StepFrames(15);

    // Frame k sits at (k - 1) frames of 16.67 ms on the timeline.
    const std::vector<std::string> expected = {
        "1: A start 0", "1: B start 0",  "4: B end",         "4: D start 0",  // 50 ms
        "6: D end",                                                           // 83 ms >= 75 ms
        "7: A end",     "7: C start 10",                                      // 100 ms
        "10: mid",                                                            // 150 ms
        "13: C end",    "13: last",      "13: sequence end",                  // 200 ms
    };
    // Entries of one frame must follow the timeline as well: in frame 13 C ends, then the appended
    // callback runs, and the sequence reports its own completion last.
    EXPECT_EQ(m_log, expected);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, IntervalsAndDelayShiftTheTimeline) {
    float a = 0;
    Sequence seq = Tweens::Sequence();
    seq.PrependInterval(Milliseconds(50))
        .Append(Logged("A", a, 1, Milliseconds(50)))
        .AppendInterval(Milliseconds(50))
        .AppendCallback([this] { Log("after interval"); })
        .SetDelay(Milliseconds(50));
    // The leading interval, A and the trailing interval make 3 * 50 ms. The delay comes before the
    // timeline and is not part of its duration.
    EXPECT_EQ(seq.GetDuration(), Milliseconds(150));
    // At 60 frames a second 50 ms are three frames: the delay ends in frame 4, A starts in 7 and
    // ends in 10, and the callback comes in 13.
    StepFrames(20);
    // The sequence begins at frame 4 (after 50 ms of delay); A at +50 ms.
    const std::vector<std::string> expected = {"7: A start 0", "10: A end", "13: after interval"};
    EXPECT_EQ(m_log, expected);
}

TEST_F(SequenceTest, TheEaseRemapsTheWholeTimeline) {
    float a = 0, b = 0;
    Sequence seq = Tweens::Sequence();
    seq.Append(Logged("A", a, 1, Milliseconds(500)))
        .Append(Logged("B", b, 1, Milliseconds(500)))
        .SetEase(Ease::InQuad);
    StepFrames(31);  // begins in frame 1, then 30 frames: half its time
    // Half the sequence's time with InQuad is a quarter of its timeline.
    EXPECT_NEAR(a, 0.5f, 1e-3);
    // The eased position is 0.25 of 1000 ms, or 250 ms: halfway through A, and before B's start at
    // 500 ms, so B is untouched.
    EXPECT_FLOAT_EQ(b, 0);
    StepFrames(30);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, KillStopsNestedTweensWithoutCompletingThem) {
    float a = 0;
    std::vector<std::string> calls;
    Tween nested = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, Seconds(1))
                       .OnComplete([&] { calls.push_back("nested complete"); })
                       .OnKill([&] { calls.push_back("nested kill"); });
    Sequence seq = Tweens::Sequence();
    seq.Append(nested).AppendCallback([&] { calls.push_back("callback"); });
    seq.OnKill([&] { calls.push_back("sequence kill"); });
    // Taken before the kill, so the test can see how the task ends for a sequence that did not
    // finish: with false.
    Task<bool> completion = seq.Completion();
    StepFrames(5);
    nested.Kill();  // a nested tween's Kill acts on its sequence
    // The nested tween reports its kill before the sequence does. Neither the nested completion
    // nor the later callback appears, so the rest of the timeline is dropped.
    EXPECT_EQ(calls, (std::vector<std::string>{"nested kill", "sequence kill"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(completion.Result());
}

TEST_F(SequenceTest, KillTrueRunsTheRestOfTheTimeline) {
    float a = 0, b = 0;
    std::vector<std::string> calls;
    Sequence seq = Tweens::Sequence();
    seq.Append(Logged("A", a, 1, Seconds(1)))
        .AppendCallback([&] { calls.push_back("callback"); })
        .Append(Logged("B", b, 2, Seconds(1)));
    // A single step only begins the sequence, so nearly all of the timeline is still to come when
    // it is killed.
    Step();
    // With true the remaining timeline is played out within this call: A goes to 1, the callback
    // runs once, and B, which had not started, goes to 2.
    seq.Kill(true);
    EXPECT_EQ(calls, std::vector<std::string>{"callback"});
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 2);
}

TEST_F(SequenceTest, ARunningTweenIsNotAdopted) {
    float a = 0;
    Tween running = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, Seconds(1));
    // This step starts the tween on its own, which is what makes the sequence refuse it below. The
    // sequence stays empty, with a duration of zero, and the refusal is logged.
    Step();
    Sequence seq = Tweens::Sequence();
    seq.Append(running);
    EXPECT_EQ(seq.GetDuration(), Duration::zero());
    EXPECT_TRUE(Logs().Contains("was not added"));
    StepFor(Seconds(1));
    EXPECT_FLOAT_EQ(a, 1) << "it keeps running on its own";
}

TEST_F(SequenceTest, ADestroyedTargetKillsOnlyTheNestedTweenAimedAtIt) {
    // The second round puts the move one level deeper, so the kill has to reach a tween inside a
    // nested sequence without ending the inner sequence's parent.
    for (bool inInnerSequence : {false, true}) {
        SCOPED_TRACE(inInnerSequence ? "in a sequence in the sequence" : "in the sequence");
        GameObject* card = GameObject::Create("Card");
        bool moveKilled = false;
        Tween move =
            Tweens::LocalMove(card->Transform(), {0, 100, 0}, Milliseconds(500)).OnKill([&] {
                moveKilled = true;
            });
        float other = 0;
        Sequence seq = Tweens::Sequence();
        if (inInnerSequence) {
            Sequence inner = Tweens::Sequence();
            inner.Append(move);
            seq.Append(inner);
        } else {
            seq.Append(move);
        }
        // Joined at the same start as the move but without the card as its target, so it must go
        // on and reach 1 after the card is gone.
        seq.Join(Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f,
                            Milliseconds(500)));
        StepFrames(3);  // running, and past the manager's tidying at the end of a tween phase
        Destroy(card);
        Step();
        EXPECT_TRUE(moveKilled) << "killed in the destroy phase, not at the sequence's next step";
        EXPECT_FALSE(move.IsActive());
        EXPECT_TRUE(seq.IsActive()) << "the sequence runs on";
        // Both tweens last 500 ms and have already run for a few frames, so this is enough for the
        // sequence to finish and become inactive.
        StepFor(Milliseconds(500));
        EXPECT_FLOAT_EQ(other, 1);
        EXPECT_FALSE(seq.IsActive());
    }
}

// A nested tween's callback that kills the sequence while the sequence is
// being completed ends it once, as killed: no completion after the kill.
TEST_F(SequenceTest, KilledWhileCompletingEndsOnceAsKilled) {
    float a = 0;
    Sequence seq = Tweens::Sequence();
    // The callback holds `seq` by reference, since it must kill the sequence that contains it; it
    // runs while Complete below is still working.
    seq.Append(Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1, Milliseconds(100))
                   .OnComplete([&] { seq.Kill(); }))
        .OnComplete([this] { Log("sequence end"); })
        .OnKill([this] { Log("sequence kill"); });
    StepFrames(1);
    seq.Complete();
    // Two more frames give a late completion or a second kill the chance to appear. The log must
    // still hold only the one entry from frame 1.
    StepFrames(2);
    EXPECT_EQ(m_log, std::vector<std::string>{"1: sequence kill"});
}
