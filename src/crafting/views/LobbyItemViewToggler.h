#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

// A lobby item that only needs its lobby state when it starts: it sets
// _exitCraftingTriggerName once and follows nothing. Without an animator
// nothing plays. Main thread only.
class LobbyItemViewToggler : public engine::Component {
public:
    // The item's trigger for the lobby (the enter trigger reset first).
    void OnBeginExitAnimation();

    // Template fields.
    std::string _enterCraftingTriggerName = "Exit";
    std::string _exitCraftingTriggerName = "Enter";
    engine::Ref<engine::Animator> _transitionAnimator;

protected:
    void Start() override;
};
