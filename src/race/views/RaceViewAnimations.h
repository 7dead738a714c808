#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace engine {
class Animator;
}

// The race views' animation step: sets the trigger, lets the animator
// evaluate at once, waits one frame and then the length of the layer's
// current state (game time, whole milliseconds). Completes at once without
// an animator, and quietly when the animator goes away meanwhile.
engine::Task<void> AwaitRaceAnimation(engine::Ref<engine::Animator> animator, std::string trigger,
                                      int32_t layer);

// Makes action the only listener of the protected button (none: nothing).
template <typename View>
void BindRaceButton(const engine::Ref<ButtonDoubleClickProtection>& button, View* view,
                    void (View::*action)()) {
    if (!button)
        return;
    button->RemoveAllOtherListeners();
    button->AddButtonClickedAction([self = engine::Ref<View>(view), action] {
        if (self)
            (self.Get()->*action)();
    });
}
