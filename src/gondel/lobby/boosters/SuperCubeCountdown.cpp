#include "gondel/lobby/boosters/SuperCubeCountdown.h"

#include <chrono>
#include <cstdint>
#include <utility>

#include "engine/core/Duration.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

engine::Routine SuperCubeCountdown::Run(int64_t seconds, engine::Ref<engine::Text> text,
                                        std::function<void()> onTimerDone) {
    // In double: a duration of days loses no second to float rounding.
    double remaining = static_cast<double>(seconds);
    // The text shows whole seconds: it is formatted again only when they
    // change, so that a frame between two changes makes no text.
    int64_t shownSeconds = -1;
    while (remaining > 0) {
        const engine::Duration left = engine::Seconds(remaining);
        const int64_t whole = std::chrono::floor<std::chrono::seconds>(left).count();
        engine::Text* live = text.Get();
        if (live != nullptr && whole != shownSeconds) {
            live->SetText(QuarloTimeSpanFormattingExtensions::FormatWithoutDays(left));
            shownSeconds = whole;
        }
        co_yield engine::WaitNextFrame{};
        remaining -= static_cast<double>(engine::Time::DeltaTime());
    }
    if (onTimerDone)
        onTimerDone();
}
