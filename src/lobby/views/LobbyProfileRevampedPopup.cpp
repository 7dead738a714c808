/*
 * Plays the base popup's animations and passes the page work to the LobbyProfile it refers to,
 * after the opening and before the closing. Without that reference both animations still play and
 * an Error line is logged.
 */
#include "lobby/views/LobbyProfileRevampedPopup.h"

#include "lobby/views/LobbyProfile.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr const char* MISSING_PROFILE =
    "LobbyProfileRevampedPopup: Missing LobbyProfile reference.";

}  // namespace

engine::Task<void> LobbyProfileRevampedPopup::OpenPopupAnimation() {
    return OpenBody();
}

engine::Task<void> LobbyProfileRevampedPopup::OpenBody() {
    engine::Ref<LobbyProfileRevampedPopup> self(this);
    // The base popup already plays "OpenPopup" when it is enabled.
    auto base = PopupView::OpenPopupAnimation();
    co_await base;
    // The popup may be gone after the wait, and _lobbyProfile is a member, so self has to be
    // tested first.
    if (!self)
        co_return;
    if (!_lobbyProfile) {
        QuarloLogger::Error(MISSING_PROFILE);
        co_return;
    }
    co_await _lobbyProfile->ShowNewAvatarsOnce();
}

engine::Task<void> LobbyProfileRevampedPopup::ClosePopupAnimation() {
    return CloseBody();
}

engine::Task<void> LobbyProfileRevampedPopup::CloseBody() {
    // A missing profile is no reason to return here, because the closing animation must still run.
    if (_lobbyProfile) {
        _lobbyProfile->FreezeForClose();
    } else {
        QuarloLogger::Error(MISSING_PROFILE);
    }
    auto base = PopupView::ClosePopupAnimation();
    co_await base;
}
