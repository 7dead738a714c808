/*
 * Turns a button into a connect or a disconnect action, chosen from the service's sign-in state.
 * Init arms the shared flag and binds one of the two handlers; the handler that runs clears the
 * flag, reports the press to analytics and hands over to LobbySocialController. The state is read
 * when the button is initialised, not when it is clicked, so a button must be initialised again to
 * follow a change.
 */
#include "lobby/views/SocialConnectButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/views/LobbySocialController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/locator/QO.h"
#include "platform/social/QuarloSocialController.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void SocialConnectButtonView::InitializeAll(const List& list) {
    for (const auto& entry : list) {
        if (!entry)
            continue;
        entry->GameObject().SetActive(true);
        entry->Init();
    }
}

void SocialConnectButtonView::DisableAll(const List& list) {
    for (const auto& entry : list)
        if (entry)
            entry->GameObject().SetActive(false);
}

void SocialConnectButtonView::Init() {
    // The flag is static, so arming one button arms the others too, including those outside the
    // list being shown.
    socialButtonsEnabled = true;
    InitButton();
}

void SocialConnectButtonView::InitButton() {
    // A service without user data counts as signed out, so its button offers to connect.
    const QuarloExternalUserData* data =
        QO::C().Get<QuarloSocialController>().GetExternalUserData(socialService);
    const bool signedIn = data != nullptr && data->SignedIn;
    if (button) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // The button may be initialised more than once. Without the removal an earlier action
        // would stay bound and could take the click in place of the new one.
        protection.RemoveAllOtherListeners();
        if (signedIn)
            protection.AddButtonClickedAction([this] { DisconnectFromSocial(); });
        else
            protection.AddButtonClickedAction([this] { ConnectToSocial(); });
    }
    SetText(signedIn ? std::string(DISCONNECT_TEXT)
                     : std::string(SocialServiceName(socialService)));
}

std::string SocialConnectButtonView::Translation(const std::string& term) {
    QuarloLocalizationController* localization = QuarloLocalizationController::Instance();
    return localization != nullptr ? localization->GetTranslation(term) : term;
}

void SocialConnectButtonView::ConnectToSocial() {
    if (!socialButtonsEnabled)
        return;
    // Cleared before the calls below, so that a second click arriving while the connect is under
    // way is dropped.
    socialButtonsEnabled = false;
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->PlaySound(CLICK_SOUND);
    QO::C().Analytics().SendEvent(
        AnalyticsEvent(CONNECT_PRESSED_EVENT, analyticsChannels,
                       {{"Social_service", std::string(SocialServiceName(socialService))},
                        {"Connect", "True"}}),
        false);
    LobbySocialController::Instance().ConnectToSocial(socialService);
}

void SocialConnectButtonView::DisconnectFromSocial() {
    if (!socialButtonsEnabled)
        return;
    socialButtonsEnabled = false;
    // Sent at the press, before the player has confirmed anything, so it also counts disconnects
    // that are then cancelled in the popup.
    QO::C().Analytics().SendEvent(
        AnalyticsEvent(DISCONNECT_PRESSED_EVENT, analyticsChannels,
                       {{"Social_service", std::string(SocialServiceName(socialService))},
                        {"Connect", "False"}}),
        false);
    LobbySocialController::Instance().ShowSocialDisconnectPopup(socialService);
}

void SocialConnectButtonView::SetText(const std::string& text) {
    if (buttonText)
        buttonText->SetText(text);
}
