/*
 * Ties event subscriptions to the enabled state and turns enter and exit calls into animator
 * triggers. Subclasses subscribe in one hook and must undo it in the other, since re-enabling
 * subscribes again.
 */
#include "lobby/views/LobbyEventAnimatorBase.h"

#include "engine/anim/Animator.h"

void LobbyEventAnimatorBase::Enabled() {
    SubscribeToEvents();
}

void LobbyEventAnimatorBase::Disabled() {
    UnsubscribeFromEvents();
}

void LobbyEventAnimatorBase::PlayEnterAnimation() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_enterTrigger);
}

void LobbyEventAnimatorBase::PlayExitAnimation() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_exitTrigger);
}
