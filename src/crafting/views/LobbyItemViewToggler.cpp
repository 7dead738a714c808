/*
 * Starts the item's lobby animation by swapping two animator triggers, once from Start and again
 * whenever OnBeginExitAnimation is called.
 */
#include "crafting/views/LobbyItemViewToggler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "platform/logging/QuarloLogger.h"

void LobbyItemViewToggler::Start() {
    OnBeginExitAnimation();
}

void LobbyItemViewToggler::OnBeginExitAnimation() {
    if (!_transitionAnimator)
        return;
    _transitionAnimator->ResetTrigger(_enterCraftingTriggerName);
    // With the default names this fires "Enter", after "Exit" was cleared.
    _transitionAnimator->SetTrigger(_exitCraftingTriggerName);
    QuarloLogger::Info("LobbyItemViewToggler- Playing lobby EXIT animation in - " +
                       GameObject().Name() + " game object");
}
