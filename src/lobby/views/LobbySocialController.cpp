/*
 * Carries out social logins and logouts asked for in the lobby, together with their overlay,
 * analytics events and popups. The public calls start coroutines or run straight through, and
 * popup creation goes through CreatePopup. A connect shows the overlay, logs in and reports the
 * result, then either shows the failure popup or confirms and reloads the game. A disconnect logs
 * out under the same overlay and reloads too. The overlay and the popups manager are looked up at
 * each use and may be null.
 */
#include "lobby/views/LobbySocialController.h"

#include <exception>
#include <string>

#include "engine/tasks/Forget.h"
#include "lobby/views/SocialDisconnectPopupView.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/social/QuarloSocialController.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingSocialOverlay.h"
#include "ui/QuarloPopupsManager.h"

LobbySocialController& LobbySocialController::Instance() {
    // The instance is made on first use and lives until the program exits, so flows that are not
    // awaited can go on using this after the view that started them is gone.
    static LobbySocialController instance;
    return instance;
}

QuarloLoadingSocialOverlay* LobbySocialController::Overlay() const {
    GlobalUIView* global = GlobalUIView::Instance();
    return global != nullptr ? global->SocialOverlay() : nullptr;
}

// The key is taken by value so that the coroutine owns its copy while it is suspended. The result
// is null when there is no popups manager.
engine::Task<engine::GameObject*> LobbySocialController::CreatePopup(std::string key,
                                                                     bool closeAllOthers) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Error("No popups manager - cannot show the popup " + key + ".");
        co_return nullptr;
    }
    const QuarloPopupAddMode mode = closeAllOthers
                                        ? QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers
                                        : QuarloPopupAddMode::ShowImmediatelyAndKeepOther;
    auto created = popups->CreatePopup(key, mode, true, true, false, false, false);
    co_return co_await created;
}

engine::Task<engine::GameObject*> LobbySocialController::ShowSocialConnectPopup(
    bool closeCurrentPopup) {
    // A missing manager is passed over silently here because CreatePopup logs it.
    if (closeCurrentPopup) {
        if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
            popups->ClosePopup(nullptr);
    }
    return CreatePopup(CONNECT_POPUP, true);
}

void LobbySocialController::ConnectToSocial(SocialService service) {
    engine::Forget(ConnectFlow(service), "LobbySocialController.ConnectToSocial");
}

engine::Task<void> LobbySocialController::ConnectFlow(SocialService service) {
    const std::string name(SocialServiceName(service));
    // The service is set before the overlay is shown, so the overlay does not come up with the
    // state of an earlier operation.
    if (QuarloLoadingSocialOverlay* overlay = Overlay())
        overlay->SetConnecting(service);
    SetLoadingOverlayActive(true);
    QO::C().Analytics().SendEvent(
        AnalyticsEvent(CONNECT_START_EVENT, analyticsChannels, {{"Social_service", name}}), false);

    // A login that ends with an exception counts as a failed one: the
    // player must not be left under an overlay that nothing will hide.
    bool success = false;
    try {
        auto login = QO::C().Get<QuarloSocialController>().Login(service, false, {});
        success = co_await login;
    } catch (const std::exception& error) {
        QuarloLogger::Error("Social connect to " + name + " failed: " + error.what());
    }
    // Sent before the branch, so that failed logins, including those that threw, are reported as
    // well as successful ones, and ahead of the reload.
    SendFinished(service, success);
    if (!success) {
        // The popup flow is started without being awaited, so the overlay is hidden without
        // waiting for the player to deal with the popup. A failed login does not reload the game.
        ShowConnectFailedPopup(service);
        SetLoadingOverlayActive(false);
        co_return;
    }
    // The overlay is looked up again because the one found before the login may no longer exist
    // after the wait.
    if (QuarloLoadingSocialOverlay* overlay = Overlay()) {
        auto shown = overlay->ShowConnectionSuccessful();
        co_await shown;
    }
    // The reload comes last, once the confirmation has been shown and the overlay told to hide.
    SetLoadingOverlayActive(false);
    QO::C().Get<QuarloReloadController>().Reload(LOGIN_RELOAD_REASON);
}

void LobbySocialController::SendFinished(SocialService service, bool success) {
    QO::C().Analytics().SendEvent(
        AnalyticsEvent(CONNECT_FINISHED_EVENT, analyticsChannels,
                       {{"Social_service", std::string(SocialServiceName(service))},
                        {"Success", success ? "True" : "False"}}),
        false);
}

void LobbySocialController::ShowSocialDisconnectPopup(SocialService service) {
    engine::Forget(ShowDisconnectPopupFlow(service),
                   "LobbySocialController.ShowSocialDisconnectPopup");
}

engine::Task<void> LobbySocialController::ShowDisconnectPopupFlow(SocialService service) {
    auto created = CreatePopup(DISCONNECT_POPUP, true);
    engine::GameObject* popup = co_await created;
    // The service can be handed over only once the popup exists. A popup that was not created, or
    // that lacks the view, ends the flow quietly.
    if (popup == nullptr)
        co_return;
    if (auto* view = popup->GetComponent<SocialDisconnectPopupView>())
        view->Init(service);
}

// Unlike the connect, this runs in one go without a coroutine, sends no analytics event here and
// takes no result from Logout before it reloads.
void LobbySocialController::DisconnectFromSocial(SocialService service) {
    if (QuarloLoadingSocialOverlay* overlay = Overlay())
        overlay->SetDisconnecting(service);
    SetLoadingOverlayActive(true);
    QO::C().Get<QuarloSocialController>().Logout(service, false);
    SetLoadingOverlayActive(false);
    QO::C().Get<QuarloReloadController>().Reload(LOGOUT_RELOAD_REASON);
}

void LobbySocialController::ShowConnectFailedPopup(SocialService service) {
    engine::Forget(ShowConnectFailedPopupFlow(service),
                   "LobbySocialController.ShowConnectFailedPopup");
}

engine::Task<void> LobbySocialController::ShowConnectFailedPopupFlow(SocialService) {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->ClosePopup(nullptr);
    // Passing false keeps the other popups open, whereas the connect and disconnect popups close
    // them. The popup is the same for every service, so the parameter has no name.
    auto created = CreatePopup(CONNECT_FAILED_POPUP, false);
    co_await created;
}

void LobbySocialController::SetLoadingOverlayActive(bool isActive) {
    QuarloLoadingSocialOverlay* overlay = Overlay();
    // The overlay is optional: without one, connecting and disconnecting go through the same steps
    // unseen.
    if (overlay == nullptr)
        return;
    if (isActive)
        engine::Forget(overlay->Show(0, 0), "LobbySocialController.SetLoadingOverlayActive");
    else
        overlay->Hide();
}
