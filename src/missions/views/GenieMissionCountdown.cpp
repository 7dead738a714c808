/*
 * Counts down to an end time as a routine, writing the time left into a text about once a second.
 * The goods clock is read once to get the starting value, and from then on only measured real time
 * is subtracted.
 */
#include "missions/views/GenieMissionCountdown.h"

#include <chrono>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "goods/GoodsClock.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

std::string GenieMissionCountdown::Text(engine::Duration remaining) {
    if (remaining >= std::chrono::hours(24))
        return QuarloTimeSpanFormattingExtensions::FormatAbbreviated(remaining);
    return QuarloTimeSpanFormattingExtensions::FormatWithoutDays(remaining);
}

engine::Routine GenieMissionCountdown::Run(engine::Ref<engine::Text> text,
                                           QuarloMissionModel::TimePoint end,
                                           std::function<void()> onTimeOver) {
    engine::Duration remaining =
        std::chrono::duration_cast<engine::Duration>(end - GoodsClock::Now());
    double noted = engine::Time::RealtimeSinceStartup();
    // Exactly zero is still shown; an end already past skips the loop, so the text stays untouched
    // and onTimeOver runs at once.
    while (remaining >= engine::Duration::zero()) {
        if (engine::Text* shown = text.Get())
            shown->SetText(Text(remaining));
        co_yield engine::WaitSeconds{1};
        // The wait can last longer than a second: if it took 1.25 real seconds, 10 seconds left
        // become 8.75, not 9.
        const double now = engine::Time::RealtimeSinceStartup();
        remaining -= engine::Seconds(now - noted);
        noted = now;
    }
    if (onTimeOver)
        onTimeOver();
}
