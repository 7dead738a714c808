/*
 * Asks for confirmation before a service is signed out. Init stores the service and Start binds
 * the buttons; confirming passes the stored service to LobbySocialController. Init must run before
 * the confirm press, or the field's default, Google, is the service that gets signed out.
 */
#include "lobby/views/SocialDisconnectPopupView.h"

#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "lobby/views/LobbySocialController.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void SocialDisconnectPopupView::Start() {
    PopupView::Start();
    if (_confirmButton) {
        auto& protection = ButtonUtils::GetButtonDoubleClickProtection(*_confirmButton);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { ConfirmDisconnect(); });
    }
    if (_closeButton) {
        auto& protection = ButtonUtils::GetButtonDoubleClickProtection(*_closeButton);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { CloseButtonPressed(); });
    }
}

void SocialDisconnectPopupView::Init(SocialService service) {
    serviceToDisconnect = service;
    // The callback captures this, so the subscription is kept in a scoped member that ends with
    // the popup at the latest.
    if (QuarloLocalizationController* localization = QuarloLocalizationController::Instance())
        m_languageChanged = localization->OnLanguageChanged.AddScoped([this] { RefreshTexts(); });
}

void SocialDisconnectPopupView::Disabled() {
    // Only Init subscribes, so a popup that was disabled follows language changes again only after
    // another Init.
    m_languageChanged.Reset();
    PopupView::Disabled();
}

void SocialDisconnectPopupView::ConfirmDisconnect() {
    LobbySocialController::Instance().DisconnectFromSocial(serviceToDisconnect);
}

void SocialDisconnectPopupView::CloseButtonPressed() {
    engine::Forget(LobbySocialController::Instance().ShowSocialConnectPopup(true),
                   "SocialDisconnectPopupView.CloseButtonPressed");
}
