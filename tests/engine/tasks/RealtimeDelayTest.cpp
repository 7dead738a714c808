#include <gtest/gtest.h>

#include "engine/tasks/Waits.h"
#include "support/EngineFixture.h"

namespace {

using engine::Seconds;
using engine::TimeSource;

class RealtimeDelayTest : public EngineFixture {};

// A real-time wait counts from the moment it is asked for, so time spent away
// between the last frame and the call (the background) is not counted as
// already waited.
TEST_F(RealtimeDelayTest, CountsFromTheCallNotFromTheFrameSample) {
    Step();
    AdvanceWallClock(Seconds(10));
    auto delay = engine::Delay(Seconds(5), {}, TimeSource::Realtime);
    Step(Seconds(0.1));
    EXPECT_FALSE(delay.Completed());
    StepFor(Seconds(4.8), Seconds(0.1));
    EXPECT_FALSE(delay.Completed());
    StepFor(Seconds(0.3), Seconds(0.1));
    ASSERT_TRUE(delay.Completed());
    EXPECT_TRUE(delay.Result());
}

// Time away after the call does count: that is what real time is for.
TEST_F(RealtimeDelayTest, TimeAwayAfterTheCallCounts) {
    Step();
    auto delay = engine::Delay(Seconds(5), {}, TimeSource::Realtime);
    AdvanceWallClock(Seconds(6));
    Step();
    ASSERT_TRUE(delay.Completed());
    EXPECT_TRUE(delay.Result());
}

}  // namespace
