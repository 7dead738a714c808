/*
 * Counts a number up to its target over a set duration. The entry point announces the starting
 * value, a second step rejects ranges that cannot climb, and a timed loop moves the count until
 * the second step sets and announces the exact target. They all work on one shared
 * OptInUpdateData, so a listener reads the count from the object it is handed.
 */
#include "missions/views/SmoothFixedIntervalsOptIn.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "missions/model/OptInUpdateData.h"
#include "platform/common/GeneralUtilities.h"

engine::Task<void> SmoothFixedIntervalsOptIn::StartOptInStrategy(
    std::shared_ptr<OptInUpdateData> optInUpdateData, Notify onIntervalNotifyAction) {
    if (!optInUpdateData)
        co_return;
    if (onIntervalNotifyAction)
        onIntervalNotifyAction(*optInUpdateData);
    // Both numbers are copied out before the pointer is moved in the call below, because the order
    // in which arguments are evaluated is not fixed.
    const int64_t start = optInUpdateData->CurrentNumber;
    const int64_t target = optInUpdateData->TargetNumber;
    auto climb = OptInUpdatesWithIntervalsTask(start, target, std::move(optInUpdateData),
                                               std::move(onIntervalNotifyAction));
    co_await climb;
}

engine::Task<void> SmoothFixedIntervalsOptIn::OptInUpdatesWithIntervalsTask(
    int64_t startingNumber, int64_t targetNumber, std::shared_ptr<OptInUpdateData> data,
    Notify notify) {
    // A start of 5 with a target of 5 ends here, after the one announcement already made.
    if (startingNumber >= targetNumber || startingNumber < 0 || targetNumber < 0)
        co_return;
    auto transition = SmoothNumberTransitionWithUpdates(startingNumber, targetNumber, data, notify);
    co_await transition;
    // The loop stops about one interval early and its last value was never announced, so the exact
    // target is written and sent here.
    data->CurrentNumber = data->TargetNumber;
    if (notify)
        notify(*data);
}

engine::Task<void> SmoothFixedIntervalsOptIn::SmoothNumberTransitionWithUpdates(
    int64_t startingNumber, int64_t targetNumber, std::shared_ptr<OptInUpdateData> data,
    Notify notify) {
    const auto interval =
        std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(INTERVAL_SECONDS));
    // The game time since the count began, so that a tick adds what passed
    // since the previous one, its wait included: counting one frame per tick
    // would stretch the count at every frame rate above 25 per second.
    const double startedAt = engine::Time::Time();
    float elapsed = 0.0f;
    // A duration of 1 s keeps ticking while elapsed is below 0.96; one of 0.04 s or less skips the
    // loop and goes straight to the target.
    while (elapsed < data->TotalDuration - INTERVAL_SECONDS) {
        elapsed = static_cast<float>(engine::Time::Time() - startedAt);
        InvokeActionAndUpdateNumber(startingNumber, targetNumber, *data, notify, elapsed);
        auto wait = engine::Delay(interval);
        co_await wait;
    }
}

void SmoothFixedIntervalsOptIn::InvokeActionAndUpdateNumber(int64_t startingNumber,
                                                            int64_t targetNumber,
                                                            OptInUpdateData& data,
                                                            const Notify& notify,
                                                            float timeElapsed) {
    if (notify)
        notify(data);
    const float share =
        data.TotalDuration > 0.0f ? std::clamp(timeElapsed / data.TotalDuration, 0.0f, 1.0f) : 1.0f;
    const float start = static_cast<float>(startingNumber);
    // From 10 to 20 over 2 s, an elapsed 0.5 s gives a share of 0.25 and a value of 12.5, which
    // rounds to 12.
    const float value = (static_cast<float>(targetNumber) - start) * share + start;
    // The default rounding mode takes halves to the even neighbour.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Single precision can land above a large target: 16777219 becomes 16777220 as a float, and
    // the minimum brings it back.
    data.CurrentNumber = static_cast<int32_t>(std::min<double>(rounded, data.TargetNumber));
}
