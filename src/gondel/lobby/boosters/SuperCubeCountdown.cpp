#include "gondel/lobby/boosters/SuperCubeCountdown.h"

#include <utility>

#include "engine/core/Duration.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

engine::Routine SuperCubeCountdown::Run(int64_t seconds, engine::Ref<engine::Text> text,
                                        std::function<void()> onTimerDone) {
    // In double: a duration of days loses no second to float rounding.
    double remaining = static_cast<double>(seconds);
    while (remaining > 0) {
        if (engine::Text* live = text.Get())
            live->SetText(
                QuarloTimeSpanFormattingExtensions::FormatWithoutDays(engine::Seconds(remaining)));
        co_yield engine::WaitNextFrame{};
        remaining -= static_cast<double>(engine::Time::DeltaTime());
    }
    if (onTimerDone)
        onTimerDone();
}
