#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

// The journey's info screen, opened by the popup's info button (which
// activates its object). Its close button plays the exit animation and
// then deactivates it.
class PlayerJourneyInfoScreenView : public engine::Component {
public:
    static constexpr const char* EXIT_TRIGGER_KEY = "Exit";

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _closeButton;

    // Sets "Exit", plays the selection haptic, waits a frame and the length
    // of layer 0's current state, then deactivates the screen.
    engine::Task<void> CloseScreenTask();

protected:
    void Start() override;
};
