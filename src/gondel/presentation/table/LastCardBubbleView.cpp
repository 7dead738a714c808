/*
 * Plays the appear clip at once and leaves a background task to wait out the bubble's time and
 * play the disappear clip.
 */
#include "gondel/presentation/table/LastCardBubbleView.h"

#include <algorithm>
#include <chrono>

#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"

void LastCardBubbleView::ShowLastCard() {
    if (engine::ClipPlayer* player = _animation.Get())
        player->Play(_appearAnimationClip.name);
    engine::Forget(Run(&LastCardBubbleView::DisappearLater, this),
                   "LastCardBubbleView.ShowLastCard");
}

engine::Task<void> LastCardBubbleView::DisappearLater() {
    const auto appearMs = static_cast<int32_t>(_appearAnimationClip.length * 1000.0f);
    // An appear clip of 0.6 s leaves 2000 - 600 = 1400 ms to wait; one of 2 s or longer leaves
    // none.
    const int32_t waitMs = std::max(0, TOTAL_TIME_TO_KEEP_BUBBLE_OPEN_MILISECONDS - appearMs);
    if (waitMs > 0)
        co_await engine::Delay(std::chrono::milliseconds(waitMs));
    if (engine::ClipPlayer* player = _animation.Get())
        player->Play(_diappearAnimationClip.name);
}
