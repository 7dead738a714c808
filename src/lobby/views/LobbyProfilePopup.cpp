/*
 * Wraps the base popup's animations with the page logic: the check for new avatars follows the
 * opening, and the freeze of the pages precedes the closing.
 */
#include "lobby/views/LobbyProfilePopup.h"

#include "engine/anim/Animator.h"

void LobbyProfilePopup::Created() {
    PopupView::Created();
    StartPages();
}

engine::Animator* LobbyProfilePopup::PagesAnimator() const {
    return animator.Get();
}

engine::Task<void> LobbyProfilePopup::OpenPopupAnimation() {
    return OpenBody();
}

engine::Task<void> LobbyProfilePopup::OpenBody() {
    engine::Ref<LobbyProfilePopup> self(this);
    // The base popup already plays "OpenPopup" when it is enabled.
    auto base = PopupView::OpenPopupAnimation();
    co_await base;
    // The popup can be destroyed while the opening animation is awaited, so self is tested before
    // a member is used again.
    if (!self)
        co_return;
    co_await ShowNewAvatarsOnce();
}

engine::Task<void> LobbyProfilePopup::ClosePopupAnimation() {
    return CloseBody();
}

engine::Task<void> LobbyProfilePopup::CloseBody() {
    FreezeForClose();
    auto base = PopupView::ClosePopupAnimation();
    co_await base;
}
