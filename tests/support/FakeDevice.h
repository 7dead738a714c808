#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "device/Services.h"
#include "support/RecordingHaptics.h"

// Fakes of every device service, scripted by the test and recording what the
// code under test asked of them. Install() puts them into
// device::Services::Current() (Services() gives the set for a holder of its
// own); the fakes share their state with this object, so they stay usable
// after it is gone.
//
// Defaults: the store starts, fetches and sells at once; the SDK initialises at once with every
// consent granted, no ad is available, no review can be shown, every sign-in answers "not
// available" (and Facebook is initialised, nobody logged in, Graph requests give null),
// remote-settings fetches succeed at once with an empty document, tracking is Authorized,
// notification permission is granted (a request answers at once), the push service is subscribed.
// OpenUrl follows the same policy as the desktop (http and https only).
//
// Each fake appends one line per call to Calls(), as "Service.Operation(args)"
// e.g. "System.OpenUrl(https://a.example)". Main thread only.
namespace device {
class SimulatedStore;
}

class FakeDevice {
public:
    enum class SdkInitialization { AtOnce, Never };
    // How the SDK's app-settings service answers WhenAppSettingsReady: ready,
    // failed, or not until FinishAppSettingsReadiness.
    enum class AppSettingsReadiness { Ready, Failed, Never };
    // How a remote-settings fetch answers: at once with the scripted
    // document, at once with a failure, or not until ReleaseFetches.
    enum class FetchAnswer { Succeed, Fail, Hold };
    enum class Remote { AppSettings, Cloud };

    struct AnalyticsEvent {
        std::string name;
        engine::Json params;
        std::vector<device::AnalyticsService> providers;
    };
    struct AppSettingsEvent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    struct DebugReport {
        std::string text;
        bool attachScreenshot = false;
    };
    struct State;

    FakeDevice();
    ~FakeDevice();
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;

    // The fakes as a set, and the same installed as the current set.
    device::Services Services() const;
    void Install() const;

    // --- scripted answers -------------------------------------------------
    void SetSdkInitialization(SdkInitialization mode, device::ConsentFlags flags = AllConsent());
    // Answers an Initialize held by SdkInitialization::Never; false when none
    // is waiting.
    bool FinishSdkInitialization();
    void SetAppSettingsReadiness(AppSettingsReadiness readiness);
    // Answers every WhenAppSettingsReady held by AppSettingsReadiness::Never;
    // returns how many.
    int FinishAppSettingsReadiness(bool ready);
    // UsesAppSettingsAnalytics and IsAttributionEnforced (both false by
    // default), and the attribution device id ("fake-attribution-id").
    void SetUsesAppSettingsAnalytics(bool uses);
    void SetAttributionEnforced(bool enforced);
    void SetAttributionDeviceId(std::string id);
    void SetRewarded(bool available, device::RewardedResult result);
    void SetInterstitial(bool available, bool result);
    // What SystemLanguage answers (English, "en" by default).
    void SetSystemLanguage(device::Language language);
    // What RequestReview yields (nullopt: no review) and LaunchReview yields.
    void SetReviewFlow(std::optional<device::ReviewInfo> info, bool launched);
    // What every sign-in call yields from now on, once the queued answers
    // are used up.
    void SetSignInResult(device::SignInResult result);
    // Answers for the next sign-in calls (Facebook's login status and login,
    // Google's and Apple's sign-ins and sign-out), one each, in call order,
    // before the SetSignInResult one.
    void QueueSignInResults(std::vector<device::SignInResult> results);
    // While held, each sign-in call waits (with the answer it took) until
    // ReleaseSignIns, which answers every waiting call in call order and
    // returns how many; not held, calls answer at once.
    void HoldSignIns(bool hold);
    int ReleaseSignIns();
    int HeldSignInCount() const;
    // Facebook logged in on the device with this access token, as a run
    // before this one left it (empty user id: nobody). A successful login or
    // login status logs its user in; FacebookLogOut logs out.
    void SetFacebookSession(std::string userId, std::string token);
    // What FacebookInitialize yields (true by default).
    void SetFacebookInitializes(bool initializes);
    void SetFacebookGraphAnswer(engine::Json answer);
    // The values in hand (as kept from an earlier run), and the document the
    // next fetches bring.
    void SetRemoteValues(Remote which, engine::Json values);
    void SetFetchedValues(Remote which, engine::Json document);
    void SetFetchAnswer(Remote which, FetchAnswer answer);
    // Answers every held fetch of that service; returns how many.
    int ReleaseFetches(Remote which, bool success);
    void SetTrackingStatus(device::TrackingStatus status);
    void SetNotificationPermission(device::NotificationPermission permission, bool requestAnswer);
    // While held, RequestPermission waits until AnswerPermissionRequests,
    // which answers every waiting request and returns how many.
    void HoldPermissionRequests(bool hold);
    int AnswerPermissionRequests(bool granted);
    // What Push.IsSubscribed answers (true by default).
    void SetPushSubscribed(bool subscribed);
    void SetDebugReportResult(bool accepted);
    // What DebugPanel.IsAvailable answers (true by default; false as in a
    // release build).
    void SetDebugPanelAvailable(bool available);

    // --- recorded calls ---------------------------------------------------
    const std::vector<std::string>& Calls() const;
    bool Called(const std::string& line) const;
    // URLs that OpenUrl started the browser for, and those it refused.
    const std::vector<std::string>& OpenedUrls() const;
    const std::vector<std::string>& RefusedUrls() const;
    // Notifications scheduled now (a rescheduled id replaces its entry), every
    // Schedule call in order, and the ids passed to Cancel.
    const std::vector<device::LocalNotification>& ScheduledNotifications() const;
    const std::vector<device::LocalNotification>& ScheduleHistory() const;
    const std::vector<int32_t>& CancelledNotifications() const;
    int CancelAllScheduledCount() const;
    const std::vector<AnalyticsEvent>& AnalyticsEvents() const;
    // The config of the last PublisherSdk.Initialize, if any.
    const std::optional<device::PublisherSdkConfig>& SdkConfig() const;
    // Every TrackPurchase and TrackAttributionEvent, in order.
    const std::vector<device::PurchaseData>& Purchases() const;
    const std::vector<device::AttributionEvent>& AttributionEvents() const;
    // What reached the app-settings analytics; the user id is empty until set.
    const std::vector<AppSettingsEvent>& AppSettingsEvents() const;
    const std::string& AppSettingsUserId() const;
    const std::vector<DebugReport>& DebugReports() const;
    RecordingHaptics& Haptics() const;
    // The store behind Services().Store: a SimulatedStore over the current
    // world's key-value store, scripted here; its calls are recorded as
    // "Store.Purchase(id)", "Store.Initialize()", "Store.DeclareProducts(a,b)",
    // "Store.FetchAdditionalProducts(a)", "Store.ConfirmPending(id)".
    device::SimulatedStore& Store() const;

    static device::ConsentFlags AllConsent();

    // Runs while each rewarded video plays, before its result is given (a
    // trip to the background during a full-screen advert); empty: nothing.
    void SetRewardedPlayback(std::function<void()> playback);

    // While held, each shown interstitial (when available) waits until
    // ReleaseInterstitials answers it; not held, it answers at once.
    void HoldInterstitials(bool hold);
    // Answers every held interstitial with result; returns how many.
    int ReleaseInterstitials(bool result);
    int HeldInterstitialCount() const;

private:
    std::shared_ptr<State> m_state;
    device::Services m_services;
};
