/*
 * Looks up the Animator before StartPages, so that PagesAnimator can already return it when the
 * pages start.
 */
#include "lobby/views/LobbyProfile.h"

#include "engine/anim/Animator.h"

void LobbyProfile::Created() {
    animator = engine::Ref<engine::Animator>(GameObject().GetComponent<engine::Animator>());
    StartPages();
}

engine::Animator* LobbyProfile::PagesAnimator() const {
    return animator.Get();
}
