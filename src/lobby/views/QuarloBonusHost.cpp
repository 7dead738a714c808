/*
 * Gives bonus code one place to reach the loading overlay, the error popups, popup creation and
 * analytics. The calls are passed on to the global UI, the popups manager or the analytics
 * controller, and the host keeps no state between them. Where the popups manager is needed and
 * missing, the call logs an error instead.
 */
#include "lobby/views/QuarloBonusHost.h"

#include "engine/tasks/Forget.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"

QuarloBonusHost& QuarloBonusHost::Instance() {
    // Built on the first call and shared by all callers from then on.
    static QuarloBonusHost host;
    return host;
}

void QuarloBonusHost::ShowLoading(float delaySeconds) {
    GlobalUIView::ShowLoadingOverlay(delaySeconds);
}

void QuarloBonusHost::HideLoading() {
    GlobalUIView::HideLoadingOverlay();
}

// Returns without waiting for the popup, so a caller cannot tell from here whether it was shown.
void QuarloBonusHost::ShowClaimError(bool isNetworkError) {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        engine::Forget(popups->ShowClaimError(isNetworkError), "QuarloBonusHost.ShowClaimError");
    else
        QuarloLogger::Error("No popups manager - cannot show the claim error popup.");
}

void QuarloBonusHost::ShowError(bool isNetworkError, const std::string& message) {
    // The caller's message goes in as the first optional argument; the others stay unset.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        engine::Forget(popups->ShowError(isNetworkError, message, std::nullopt, std::nullopt, {},
                                         {}, std::nullopt, true, false),
                       "QuarloBonusHost.ShowError");
    else
        QuarloLogger::Error("No popups manager - cannot show the error popup.");
}

// The add mode and darkening are the caller's choice, while the remaining flags are fixed here.
// popupName is held by reference, so the caller's string must live until the task is done.
engine::Task<engine::GameObject*> QuarloBonusHost::CreatePopup(const std::string& popupName,
                                                               QuarloPopupAddMode addMode,
                                                               bool darken) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Error("No popups manager - cannot show the popup " + popupName + ".");
        // Callers have to check for null, which is also what a missing manager gives.
        co_return nullptr;
    }
    co_return co_await popups->CreatePopup(popupName, addMode, darken, true, false, false, false);
}

void QuarloBonusHost::SendAnalyticsEvent(const std::string& name, std::vector<std::string> channels,
                                         std::map<std::string, std::string> parameters) {
    // The channels and parameters arrive by value, so they can be moved into the event without
    // touching the caller's own copies.
    QO::C().Analytics().SendEvent(AnalyticsEvent(name, std::move(channels), std::move(parameters)),
                                  false);
}
