/*
 * Drives a TextCountdown one frame at a time: the text is shown before any time is subtracted, the
 * frame's delta is taken off after each wait, and an empty callback is allowed.
 */
#include "gondel/lobby/boosters/SuperCubeCountdown.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/TextCountdown.h"

engine::Routine SuperCubeCountdown::Run(int64_t seconds, engine::Ref<engine::Text> text,
                                        std::function<void()> onTimerDone) {
    TextCountdown countdown;
    countdown.Start(seconds);
    while (countdown.Show(text.Get())) {
        co_yield engine::WaitNextFrame{};
        countdown.Advance(static_cast<double>(engine::Time::DeltaTime()));
    }
    if (onTimerDone)
        onTimerDone();
}
