#pragma once

#include <cstdint>
#include <memory>

#include "engine/tasks/Task.h"
#include "missions/views/IOptInStrategy.h"

// The opt-in count that climbs in small even steps: every 0.04 s of game
// time it announces the value of the previous step and computes the next one
// from the share of the duration that has passed, so that listeners always
// see a value one step late; the target itself is announced last, when the
// duration is over. The count follows game time, not frames, so it lasts
// its duration at any frame rate.
//
// Holds no state: a run lives in its task, which needs no strategy object
// once started. Main thread only.
class SmoothFixedIntervalsOptIn : public IOptInStrategy {
public:
    static constexpr float INTERVAL_SECONDS = 0.04f;

    // Announces the starting value, then climbs to the target (nothing more
    // when the starting value is not below the target, or either is
    // negative).
    engine::Task<void> StartOptInStrategy(std::shared_ptr<OptInUpdateData> optInUpdateData,
                                          Notify onIntervalNotifyAction) override;

    // Announces data as it is (when notify is set), then sets its
    // CurrentNumber to the count at timeElapsed: the linear share of the way
    // from startingNumber to targetNumber, in single precision, rounded to the
    // nearest whole number with halves to the even one (2.5 gives 2, 3.5
    // gives 4), and never above TargetNumber. A TotalDuration of 0 or less
    // counts as the whole way.
    static void InvokeActionAndUpdateNumber(int64_t startingNumber, int64_t targetNumber,
                                            OptInUpdateData& data, const Notify& notify,
                                            float timeElapsed);

private:
    static engine::Task<void> OptInUpdatesWithIntervalsTask(int64_t startingNumber,
                                                            int64_t targetNumber,
                                                            std::shared_ptr<OptInUpdateData> data,
                                                            Notify notify);
    static engine::Task<void> SmoothNumberTransitionWithUpdates(
        int64_t startingNumber, int64_t targetNumber, std::shared_ptr<OptInUpdateData> data,
        Notify notify);
};
