#pragma once

#include <cstdint>

#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

// The bubble a seat shows when its player is down to the last card: it
// appears and disappears again two seconds after it started appearing.
// Main thread only.
class LastCardBubbleView : public engine::Component {
public:
    static constexpr int32_t TOTAL_TIME_TO_KEEP_BUBBLE_OPEN_MILISECONDS = 2000;

    // Set in the template.
    engine::Ref<engine::ClipPlayer> _animation;
    engine::ClipInfo _appearAnimationClip;
    engine::ClipInfo _diappearAnimationClip;

    // Fire and forget: the appear clip, then the disappear clip
    // max(0, 2000 - appear length) ms later. Each call plays its own
    // disappear clip; a second call restarts the appear clip.
    void ShowLastCard();

private:
    engine::Task<void> DisappearLater();
};
