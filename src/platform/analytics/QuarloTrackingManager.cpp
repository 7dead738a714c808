/*
 * Wires deep links, logins and the app-tracking prompt to events and analytics. Initialize
 * subscribes first and only then awaits the prompt, so a link or login that arrives while the
 * request is open is already handled. Tracking events leave through SendTrackingEvent, which
 * addresses them to analyticsChannels.
 */
#include "platform/analytics/QuarloTrackingManager.h"

#include <utility>

#include "device/Services.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"

QuarloTrackingManager& QuarloControllers::Tracking() {
    return Get<QuarloTrackingManager>();
}

engine::Task<void> QuarloTrackingManager::Initialize() {
    m_deepLinkSubscription = device::Services::Current().System->OnDeepLink.AddScoped(
        [this](const std::string& url) { OnDeepLinkActivatedMethod(url); });
    m_onLogin.Register([this](const Response& response) { OnLogin(response); });
    co_await GetAppTrackingTransparencyIfNeeded();
}

engine::Task<void> QuarloTrackingManager::GetAppTrackingTransparencyIfNeeded() {
    // The argument true refreshes the status first. A run whose status is already determined
    // leaves here, so neither of the two events below is sent.
    if (appTrackingTransparencyManager.GetATTAuthorizationStatus(true) !=
        QuarloTrackingStatus::NOT_DETERMINED)
        co_return;
    // The relay is a local of the coroutine: it lives across the await below and ends when the
    // function returns. It has to exist before the request, or the answer would have no listener.
    engine::ScopedSubscription relay = appTrackingTransparencyManager.OnATTAuthResponse.AddScoped(
        [this](QuarloTrackingStatus status) {
            ActionUtilities::SafeInvoke(OnAppTrackingTransparencyResponse, status);
        });
    SendTrackingEvent("Tracking:Tracking_requesting_att_authorization");
    co_await appTrackingTransparencyManager.RequestATTAuthorization();
    // The status is read again after the await, so the event reports what holds once the request
    // is over.
    SendTrackingEvent("Tracking:Tracking_att_authorization_set",
                      {{"status", QuarloAppTrackingTransparencyManager::StatusName(
                                      GetAppTrackingTransparency())}});
}

QuarloTrackingStatus QuarloTrackingManager::GetAppTrackingTransparency() {
    return appTrackingTransparencyManager.GetATTAuthorizationStatus(false);
}

void QuarloTrackingManager::OnDeepLinkActivatedMethod(const std::string& url) {
    ActionUtilities::SafeInvoke(OnDeepLinkActivated, url);
}

void QuarloTrackingManager::OnLogin(const Response&) {
    QuarloPlatformUserController* users = QuarloPlatformUserController::PlatformInstance();
    const QuarloPlatformUserModel* user = users != nullptr ? users->PlatformUserModel() : nullptr;
    if (user == nullptr)
        return;
    // Either condition is enough: a player who registered five days ago but never played counts as
    // new, and so does one who registered today and has played.
    if (user->NeverPlayed() || user->DaysSinceRegistration() == 0)
        SendTrackingEvent("Tracking:New_User");
}

void QuarloTrackingManager::SendTrackingEvent(const std::string& name,
                                              AnalyticsEvent::ParameterMap parameters) {
    QO::C().Analytics().SendEvent(AnalyticsEvent(name, analyticsChannels, std::move(parameters)),
                                  false);
}
