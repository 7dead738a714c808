/*
 * Drives a table's timer service frame by frame and checks which callback runs in which frame. The
 * tests request timers, start them and then advance the table through Frame or Frames, while the
 * callbacks note the frame number they ran in. Started timers are handled in one walk per frame,
 * and a timer that leaves or a callback that throws ends that walk, so the timers behind it miss
 * the frame. The expectations about neighbouring frame numbers rest on that rule.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TableFixture.h"
#include "cardgame/services/TimerService.h"

namespace {

class TimerServiceTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The service belongs to the table, so the table is created first. A fresh table for each
        // test also lets the tests expect ids counting up from 1.
        timers = CreateTable().TimerService.Get();
    }

    // A started timer that records its calls by frame.
    struct Recorded {
        int32_t id = 0;
        // Grows in step with intervalFrames, one entry in both per interval call, so the last
        // entries of the two describe the same call.
        std::vector<float> fractions;
        std::vector<int64_t> intervalFrames;
        std::vector<int64_t> doneFrames;
    };
    // The callbacks keep a reference to r, so the Recorded must stay at its address for as long as
    // the timer can still call back.
    void Track(Recorded& r, int32_t time, std::string origin = "TimerServiceTest") {
        r.id = timers->RequestTimer(
            time, std::move(origin),
            [this, &r](float fraction) {
                r.fractions.push_back(fraction);
                r.intervalFrames.push_back(frame);
            },
            [this, &r] { r.doneFrames.push_back(frame); });
        // Requesting alone does not make a timer count; without this call no callback would run.
        timers->StartTimer(r.id);
    }
    void Frame() {
        // Counted before the step, so a callback run by the first step records frame 1, and 0 can
        // stand for "not yet".
        ++frame;
        Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    TimerService* timers = nullptr;
    int64_t frame = 0;
};

}  // namespace

TEST_F(TimerServiceTest, OnlyStartedTimersCountAndAtMostOneLeavesPerFrame) {
    Recorded first, second, idle;
    Track(first, 1);
    Track(second, 1);
    idle.id = timers->RequestTimer(
        1, "idle", [&](float) { idle.fractions.push_back(0); }, [] {});
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(idle.id, 3);

    // Both reach 0 in the same frame (60 frames of 1/60 s, give or take
    // rounding); the first leaves on the next frame, the second one later.
    Frames(64);
    // 64 frames cover about 60 to run down 1 s, one for the first timer to leave and one for the
    // second, with two spare for rounding.
    ASSERT_EQ(first.doneFrames.size(), 1u);
    ASSERT_EQ(second.doneFrames.size(), 1u);
    EXPECT_EQ(second.doneFrames[0], first.doneFrames[0] + 1);
    EXPECT_EQ(first.intervalFrames.back(), first.doneFrames[0] - 1);
    EXPECT_LE(first.fractions.back(), 0.0f);  // the last interval call reports 0 or below
    // The second is not counted in the frame the first leaves.
    EXPECT_EQ(second.intervalFrames.back(), first.doneFrames[0] - 1);
    EXPECT_TRUE(idle.fractions.empty());
    // The timer that was never started still counts as held.
    EXPECT_EQ(timers->TimerCount(), 1u);
}

TEST_F(TimerServiceTest, AStoppedTimerLeavesWithoutItsCallbackAndTheLaterOnesSkipThatFrame) {
    Recorded stopped, later;
    Track(stopped, 5);
    Track(later, 5);
    Frames(2);
    // The stop only marks the timer; it leaves in the next frame's walk and uses that walk up.
    // Here that is frame 3, so the later timer's last call stays at frame 2.
    timers->StopTimer(stopped.id);
    timers->StopTimer(99);  // unknown ids are ignored
    Frame();
    EXPECT_EQ(timers->FindTimer(stopped.id), nullptr);
    EXPECT_EQ(later.intervalFrames.back(), frame - 1);
    const float left = timers->FindTimer(later.id)->TimeLeft;
    Frame();
    EXPECT_EQ(later.intervalFrames.back(), frame);
    EXPECT_LT(timers->FindTimer(later.id)->TimeLeft, left);
    // 5 s are 300 frames, so 400 leave ample room for the later timer to end.
    Frames(400);
    EXPECT_TRUE(stopped.doneFrames.empty());
    EXPECT_EQ(later.doneFrames.size(), 1u);

    // A stop before the start marks the timer but leaves it in place.
    const int32_t unstarted = timers->RequestTimer(1, "x", nullptr, nullptr);
    timers->StopTimer(unstarted);
    Frames(3);
    ASSERT_NE(timers->FindTimer(unstarted), nullptr);
    EXPECT_TRUE(timers->FindTimer(unstarted)->CancelTimerRequested);
}

TEST_F(TimerServiceTest, APausedTimerKeepsItsTimeAndItsIntervalCalls) {
    Recorded paused;
    Track(paused, 2);
    Frames(3);
    timers->PauseTimer(paused.id, true);
    const float left = timers->FindTimer(paused.id)->TimeLeft;
    const std::size_t calls = paused.fractions.size();
    Frames(10);
    // Compared exactly, because a paused timer has nothing subtracted at all.
    EXPECT_EQ(timers->FindTimer(paused.id)->TimeLeft, left);
    ASSERT_EQ(paused.fractions.size(), calls + 10);
    // The fraction is time left over total time: after 3 frames about 1.95 s of 2 s, or 0.975.
    EXPECT_FLOAT_EQ(paused.fractions.back(), left / 2.0f);
    timers->PauseTimer(paused.id, false);
    Frame();
    EXPECT_LT(timers->FindTimer(paused.id)->TimeLeft, left);
}

TEST_F(TimerServiceTest, ATimerResumedPartWayReportsItsFractionAndEndsOnTime) {
    const int32_t whole = timers->RequestTimer(10, "Seat", nullptr, nullptr);
    std::vector<float> fractions;
    int64_t doneAt = 0;
    // The last argument is the time left, the first the total. After one frame the fraction is (4
    // - 1/60) / 10, about 0.398, which the tolerance of 0.002 around 0.4 admits.
    const int32_t resumed = timers->RequestTimer(
        10, "Seat", [&](float f) { fractions.push_back(f); }, [&] { doneAt = frame; }, 4);
    EXPECT_EQ(whole, 1);
    EXPECT_EQ(resumed, 2);
    timers->StartTimer(resumed);
    Frame();
    ASSERT_EQ(fractions.size(), 1u);
    EXPECT_NEAR(fractions[0], 0.4f, 0.002f);
    // The frame limit ends the loop if the done callback never comes.
    while (doneAt == 0 && frame < 1000)
        Frame();
    // 4 s of 1/60 s frames, and one more frame to leave.
    EXPECT_NEAR(static_cast<double>(doneAt), 241.0, 1.0);
}

TEST_F(TimerServiceTest, OriginsAreComparedExactly) {
    const int32_t exact = timers->RequestTimer(5, "SeatPresenter", nullptr, nullptr);
    const int32_t cased = timers->RequestTimer(5, "seatPresenter", nullptr, nullptr);
    const int32_t longer = timers->RequestTimer(5, "SeatPresenter2", nullptr, nullptr);
    // No frame is stepped in this test, so the marked timers can still be found and their flags
    // read.
    timers->DestroyAllTimersOfOrigin("SeatPresenter");
    EXPECT_TRUE(timers->FindTimer(exact)->CancelTimerRequested);
    EXPECT_FALSE(timers->FindTimer(cased)->CancelTimerRequested);
    EXPECT_FALSE(timers->FindTimer(longer)->CancelTimerRequested);
    timers->DestroyAllTimers();
    EXPECT_TRUE(timers->FindTimer(cased)->CancelTimerRequested);
    EXPECT_TRUE(timers->FindTimer(longer)->CancelTimerRequested);
}

TEST_F(TimerServiceTest, AThrowingCallbackIsLoggedAndItsTimerEndsOnce) {
    ExpectErrors({"Exception when invoking Action. Exception: "});
    int doneCalls = 0;
    // With no time to run, the timer is done in its first frame.
    const int32_t throwing = timers->RequestTimer(0, "Throws", nullptr, [&] {
        ++doneCalls;
        throw std::runtime_error("done failed");
    });
    Recorded after;
    timers->StartTimer(throwing);
    Track(after, 5);
    Frame();
    EXPECT_EQ(doneCalls, 1);
    // The timer is gone although its callback threw; otherwise it would run again in the next
    // frames.
    EXPECT_EQ(timers->FindTimer(throwing), nullptr);
    EXPECT_TRUE(after.intervalFrames.empty());  // the walk ended with the done timer
    EXPECT_EQ(LinesWith("Exception when invoking Action. Exception: "), 1u);
    EXPECT_EQ(LinesWith("done failed"), 1u);
    Frames(5);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(after.intervalFrames.size(), 5u);

    // An interval callback that throws ends that frame's walk too.
    bool failOnce = true;
    // Requested and started ahead of "last", so its exception comes before that timer's turn. The
    // exchange makes just the first call throw.
    const int32_t noisy = timers->RequestTimer(
        5, "Noisy",
        [&](float) {
            if (std::exchange(failOnce, false))
                throw std::runtime_error("interval failed");
        },
        nullptr);
    // "after" has to leave in a frame of its own, since its removal would also end the walk and
    // hide the effect of the exception.
    timers->StopTimer(after.id);
    Frame();  // "after" leaves
    timers->StartTimer(noisy);
    Recorded last;
    Track(last, 5);
    Frame();
    EXPECT_TRUE(last.intervalFrames.empty());
    EXPECT_EQ(LinesWith("interval failed"), 1u);
    Frame();
    EXPECT_EQ(last.intervalFrames.size(), 1u);
}

TEST_F(TimerServiceTest, ATimerOfNoLengthReportsTheFractionZero) {
    for (int32_t total : {0, -3}) {
        std::vector<float> fractions;
        // Starts with 1 s left of a total of 0 or -3, where a plain division would give infinity
        // or a negative fraction. The second left also keeps the timer alive through the 3 frames.
        const int32_t id = timers->RequestTimer(
            total, "Empty", [&](float f) { fractions.push_back(f); }, nullptr, 1);
        timers->StartTimer(id);
        Frames(3);
        ASSERT_FALSE(fractions.empty()) << total;
        for (float f : fractions)
            EXPECT_EQ(f, 0.0f) << total;
        // The callback refers to this pass's vector, so the timer must leave before the vector
        // goes out of scope.
        timers->StopTimer(id);
        Frame();
    }
}

TEST_F(TimerServiceTest, ADoneCallbackMayRequestTheNextTimer) {
    int chained = 0;
    int32_t next = 0;
    const int32_t first = timers->RequestTimer(0, "Chain", nullptr, [&] {
        next = timers->RequestTimer(0, "Chain", nullptr, [&] { ++chained; });
        timers->StartTimer(next);
    });
    timers->StartTimer(first);
    // The first frame ends the first timer, whose callback requests and starts the next; the
    // second frame ends that one.
    Frames(2);
    EXPECT_EQ(next, first + 1);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(timers->TimerCount(), 0u);
}
