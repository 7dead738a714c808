/*
 * Gives tests a scripted set of device services. The constructor builds one fake per service
 * around a shared State block and gathers them in a Services bundle, which Install hands to
 * device::Services. A test sets answers through the FakeDevice setters, runs the code that uses
 * the services, then reads back the call log and the recorded lists. Where a hold or delay mode is
 * on, a request is parked in State or in the remote settings fake, and the matching Finish,
 * Release or Answer method completes it later. Nothing here locks, so setters and service calls
 * belong on one thread.
 */
#include "support/FakeDevice.h"

#include <algorithm>
#include <utility>

#include "device/RemoteValues.h"
#include "device/SimulatedStore.h"
#include "device/UrlPolicy.h"
#include "engine/tasks/TaskCompletionSource.h"

using device::ConsentFlags;

// Owned jointly by FakeDevice and its fakes through a shared_ptr. A setter's change is therefore
// seen by the next service call, and a fake that someone still holds keeps working after the
// FakeDevice object is gone.
struct FakeDevice::State {
    // Lines in the order the calls arrived, shaped as service, dot, method, then the arguments in
    // brackets, e.g. "Push.OptIn()". Called compares whole lines, so changing the text of a Call
    // breaks the tests that look for it.
    std::vector<std::string> calls;
    void Call(std::string line) { calls.push_back(std::move(line)); }

    // System
    std::vector<std::string> openedUrls;
    // URLs that UrlPolicy turned down. One OpenUrl call adds its URL either here or to openedUrls,
    // not to both.
    std::vector<std::string> refusedUrls;
    // Empty until SetReviewFlow fills it, so by default RequestReview completes with no review
    // info.
    std::optional<device::ReviewInfo> reviewInfo;
    bool reviewLaunched = false;
    device::Language systemLanguage{"English", "en"};

    // Publisher SDK
    SdkInitialization sdkInit = SdkInitialization::AtOnce;
    ConsentFlags consent = FakeDevice::AllConsent();
    // Handlers parked while sdkInit is not AtOnce. An empty handler is parked too, so the list
    // also tells whether Initialize was called.
    std::vector<device::PublisherSdk::InitializedHandler> heldInits;
    bool rewardedAvailable = false;
    // Handed out only while rewardedAvailable is true; otherwise ShowRewarded answers with a
    // default RewardedResult.
    device::RewardedResult rewarded;
    bool interstitialAvailable = false;
    bool interstitialResult = false;
    bool holdInterstitials = false;
    // Sources are stored as copies of the one whose task went to the caller. This relies on a copy
    // completing the same task as its original.
    std::vector<engine::TaskCompletionSource<bool>> heldInterstitials;
    std::vector<AnalyticsEvent> analytics;
    std::optional<device::PublisherSdkConfig> sdkConfig;
    AppSettingsReadiness appSettingsReadiness = AppSettingsReadiness::Ready;
    // Filled only in the Never mode; the other two modes call the handler at once.
    std::vector<std::function<void(bool)>> heldAppSettings;
    bool usesAppSettingsAnalytics = false;
    bool attributionEnforced = false;
    std::string attributionDeviceId = "fake-attribution-id";
    std::vector<device::PurchaseData> purchases;
    std::vector<device::AttributionEvent> attributionEvents;
    std::vector<AppSettingsEvent> appSettingsEvents;
    std::string appSettingsUserId;

    // Tracking, notifications
    device::TrackingStatus tracking = device::TrackingStatus::Authorized;
    device::NotificationPermission permission = device::NotificationPermission::Granted;
    bool permissionAnswer = true;
    bool holdPermission = false;
    std::vector<engine::TaskCompletionSource<bool>> heldPermissions;
    bool pushSubscribed = true;
    // The notifications pending now, at most one per Id. scheduleHistory keeps each Schedule call
    // instead: scheduling Id 7 twice leaves one entry here and two there.
    std::vector<device::LocalNotification> scheduled;
    std::vector<device::LocalNotification> scheduleHistory;
    // Each id passed to Cancel, whether or not it was scheduled. CancelAllScheduled adds nothing
    // here and only raises its own counter.
    std::vector<int32_t> cancelled;
    int cancelAllScheduled = 0;

    // Sign-in, debug panel
    device::SignInResult signIn;
    // Answers used up one per sign-in call, front first. signIn is the standing answer once this
    // is empty.
    std::vector<device::SignInResult> queuedSignIns;
    bool holdSignIns = false;
    // Each held call with the answer chosen when the call was made, so a later SetSignInResult
    // does not alter it.
    std::vector<std::pair<engine::TaskCompletionSource<device::SignInResult>, device::SignInResult>>
        heldSignIns;
    // The logged-in state of Facebook is derived from this result's Succeeded(), with no separate
    // flag to keep in step.
    device::SignInResult facebookSession;
    bool facebookInitializes = true;
    engine::Json graphAnswer;
    bool reportAccepted = true;
    bool debugPanelAvailable = true;
    std::vector<DebugReport> reports;

    // One object serves both as the Haptics service and as what FakeDevice::Haptics() returns, so
    // a test reads exactly what the code under test played.
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();

    // Store: the simulated store, scripted by the test through FakeDevice.
    std::shared_ptr<device::SimulatedStore> store = std::make_shared<device::SimulatedStore>();

    // Hook that ShowRewarded runs in the middle of its call, standing for the time the ad is on
    // screen.
    std::function<void()> rewardedPlayback;
};

namespace {

using Task = engine::Task<bool>;

// Joins the services as their enum numbers in the order given: values 0 and 2 become "0,2", and an
// empty list becomes an empty text. Renumbering AnalyticsService therefore changes the logged
// SendEvent lines.
std::string ProvidersText(const std::vector<device::AnalyticsService>& providers) {
    std::string text;
    for (auto p : providers) {
        if (!text.empty())
            text += ",";
        text += std::to_string(static_cast<int>(p));
    }
    return text;
}

class FakeSystem : public device::System {
public:
    explicit FakeSystem(std::shared_ptr<FakeDevice::State> s) : m_s(std::move(s)) {}

    std::string DeviceUniqueId() override { return "fake-device-id"; }
    std::string AppVersion() override { return "1.0.0"; }
    std::string Platform() override { return "Linux"; }
    std::string LaunchUrl() override { return ""; }
    bool OpenUrl(const std::string& url) override {
        // Logged before the policy check, so a refused URL appears in the call log as well;
        // openedUrls and refusedUrls tell the two outcomes apart.
        m_s->Call("System.OpenUrl(" + url + ")");
        if (!device::UrlPolicy::IsWebUrl(url)) {
            m_s->refusedUrls.push_back(url);
            return false;
        }
        m_s->openedUrls.push_back(url);
        return true;
    }
    device::Language SystemLanguage() override { return m_s->systemLanguage; }
    void SetScreenSleep(device::ScreenSleep mode) override {
        // Any mode other than Never is logged as "System".
        m_s->Call(std::string("System.SetScreenSleep(") +
                  (mode == device::ScreenSleep::Never ? "Never" : "System") + ")");
    }
    void SetCrashMetadata(const std::string& key, const std::string& value) override {
        m_s->Call("System.SetCrashMetadata(" + key + "," + value + ")");
    }
    void ShowKeyboard(const std::string& text) override {
        m_s->Call("System.ShowKeyboard(" + text + ")");
    }
    void HideKeyboard() override { m_s->Call("System.HideKeyboard()"); }
    void OpenNotificationSettings() override { m_s->Call("System.OpenNotificationSettings()"); }
    engine::Task<std::optional<device::ReviewInfo>> RequestReview() override {
        m_s->Call("System.RequestReview()");
        // FromResult gives a task that is already complete, so the review flow needs no release
        // step.
        return engine::Task<std::optional<device::ReviewInfo>>::FromResult(m_s->reviewInfo);
    }
    engine::Task<bool> LaunchReview(device::ReviewInfo info) override {
        m_s->Call("System.LaunchReview(" + info.Token + ")");
        return Task::FromResult(m_s->reviewLaunched);
    }

private:
    std::shared_ptr<FakeDevice::State> m_s;
};

// Plays both remote settings services. Its values, answer mode and held fetches live in the object
// and not in State, because the two instances must be scripted apart; only the call log is shared,
// told apart by m_name.
class FakeRemoteSettings : public device::RemoteSettings {
public:
    FakeRemoteSettings(std::shared_ptr<FakeDevice::State> s, std::string name, bool activateOnFetch)
        : m_s(std::move(s)), m_name(std::move(name)), m_activateOnFetch(activateOnFetch) {}

    // What the getters read. A fetched document reaches it either directly or through pending and
    // Activate, depending on m_activateOnFetch.
    device::RemoteValues active;
    // The document a successful fetch delivers. It is read when the fetch completes, so a held
    // fetch delivers what is set at release, not what was set when Fetch was called.
    engine::Json fetchable = engine::Json::object();
    // A fetched document waiting for Activate. A second successful fetch before Activate replaces
    // it.
    std::optional<device::RemoteValues> pending;
    FakeDevice::FetchAnswer answer = FakeDevice::FetchAnswer::Succeed;
    std::vector<engine::TaskCompletionSource<bool>> held;
    bool signedIn = false;

    engine::Task<bool> Initialize() override {
        Call("Initialize()");
        return Task::FromResult(true);
    }
    bool IsSignedIn() override { return signedIn; }
    engine::Task<bool> SignInAnonymously() override {
        Call("SignInAnonymously()");
        // Set before the task is returned, so IsSignedIn is already true when the caller gets the
        // result.
        signedIn = true;
        return Task::FromResult(true);
    }
    void SetEnvironmentId(const std::string& id) override { Call("SetEnvironmentId(" + id + ")"); }
    // Ignores the duration passed in: a held fetch waits until Release, however much time goes by.
    // In the other modes the outcome is applied inside this call, so OnFetchCompleted handlers run
    // before the caller has the task.
    engine::Task<bool> Fetch(engine::Duration) override {
        Call("Fetch()");
        if (answer == FakeDevice::FetchAnswer::Hold) {
            held.emplace_back();
            return held.back().Task();
        }
        return Task::FromResult(Complete(answer == FakeDevice::FetchAnswer::Succeed));
    }
    // Succeeds once per fetched document: after one fetch the first Activate returns true and a
    // second returns false, leaving the active values alone.
    engine::Task<bool> Activate() override {
        Call("Activate()");
        if (!pending)
            return Task::FromResult(false);
        active = std::move(*pending);
        // Moving out of an optional leaves it engaged, so without this reset the next Activate
        // would install the moved-from values.
        pending.reset();
        return Task::FromResult(true);
    }
    std::string GetString(const std::string& k, const std::string& d) override {
        return active.GetString(k, d);
    }
    int32_t GetInt(const std::string& k, int32_t d) override { return active.GetInt(k, d); }
    int64_t GetLong(const std::string& k, int64_t d) override { return active.GetLong(k, d); }
    float GetFloat(const std::string& k, float d) override { return active.GetFloat(k, d); }
    double GetDouble(const std::string& k, double d) override { return active.GetDouble(k, d); }
    bool GetBool(const std::string& k, bool d) override { return active.GetBool(k, d); }
    std::vector<std::string> Keys() override { return active.Keys(); }

    // Applies one fetch's outcome; raises OnFetchCompleted.
    bool Complete(bool success) {
        // A failed fetch leaves both active and pending as they were, but the event is still
        // raised, with false.
        if (success) {
            if (m_activateOnFetch)
                active = device::RemoteValues(fetchable);
            else
                pending = device::RemoteValues(fetchable);
        }
        // Raised after the values are stored, so a handler can call Activate or read the new
        // values at once.
        OnFetchCompleted.Invoke(success);
        return success;
    }

    // Completes each held fetch on its own: with three held, the outcome is applied and
    // OnFetchCompleted raised three times, and 3 is returned.
    int Release(bool success) {
        // The list is taken out before the loop because a completion handler may call Fetch again.
        // In Hold mode that adds to held, which would otherwise grow while being walked; such a
        // fetch waits for the next Release.
        auto waiting = std::move(held);
        held.clear();
        for (auto& source : waiting)
            source.TrySetResult(Complete(success));
        return static_cast<int>(waiting.size());
    }

private:
    void Call(const std::string& what) { m_s->Call(m_name + "." + what); }

    std::shared_ptr<FakeDevice::State> m_s;
    std::string m_name;
    // True makes a successful fetch change the active values directly; false keeps them back until
    // Activate.
    bool m_activateOnFetch;
};

class FakePublisherSdk : public device::PublisherSdk {
public:
    explicit FakePublisherSdk(std::shared_ptr<FakeDevice::State> s) : m_s(std::move(s)) {}

    void Initialize(const device::PublisherSdkConfig& config,
                    InitializedHandler onInitialized) override {
        m_s->Call("PublisherSdk.Initialize()");
        // Stored before the handler runs, so SdkConfig() already has a value inside it.
        m_s->sdkConfig = config;
        if (m_s->sdkInit == FakeDevice::SdkInitialization::AtOnce) {
            if (onInitialized)
                onInitialized(m_s->consent);
        } else {
            // The consent flags are not captured here; the handler gets those in force when
            // FinishSdkInitialization runs.
            m_s->heldInits.push_back(std::move(onInitialized));
        }
    }
    void WhenAppSettingsReady(std::function<void(bool)> onReady) override {
        m_s->Call("PublisherSdk.WhenAppSettingsReady()");
        switch (m_s->appSettingsReadiness) {
            case FakeDevice::AppSettingsReadiness::Ready:
            case FakeDevice::AppSettingsReadiness::Failed:
                // Both settled modes answer inside this call: Ready passes true and Failed passes
                // false.
                if (onReady)
                    onReady(m_s->appSettingsReadiness == FakeDevice::AppSettingsReadiness::Ready);
                break;
            case FakeDevice::AppSettingsReadiness::Never:
                m_s->heldAppSettings.push_back(std::move(onReady));
                break;
        }
    }
    bool UsesAppSettingsAnalytics() override { return m_s->usesAppSettingsAnalytics; }
    bool IsAttributionEnforced() override { return m_s->attributionEnforced; }
    void SendEvent(const std::string& name, const engine::Json& params,
                   const std::vector<device::AnalyticsService>& providers) override {
        m_s->Call("PublisherSdk.SendEvent(" + name + "," + ProvidersText(providers) + ")");
        // The log line carries only the name and the provider numbers, so the parameters can be
        // checked only through this list.
        m_s->analytics.push_back({name, params, providers});
    }
    void GameStarted(const engine::Json&) override { m_s->Call("PublisherSdk.GameStarted()"); }
    void GameEnded(const std::string& reason, const engine::Json&) override {
        m_s->Call("PublisherSdk.GameEnded(" + reason + ")");
    }
    bool IsRewardedAvailable() override { return m_s->rewardedAvailable; }
    engine::Task<device::RewardedResult> ShowRewarded(const std::string& placement) override {
        m_s->Call("PublisherSdk.ShowRewarded(" + placement + ")");
        // Runs even when no ad is available, and before the result is read below. The hook can
        // thus call SetRewarded and change the answer of the very call that is running.
        if (m_s->rewardedPlayback)
            m_s->rewardedPlayback();
        return engine::Task<device::RewardedResult>::FromResult(
            m_s->rewardedAvailable ? m_s->rewarded : device::RewardedResult{});
    }
    void RewardedButtonShown(const std::string& placement) override {
        m_s->Call("PublisherSdk.RewardedButtonShown(" + placement + ")");
    }
    bool IsInterstitialAvailable() override { return m_s->interstitialAvailable; }
    engine::Task<bool> ShowInterstitial(const std::string& placement) override {
        m_s->Call("PublisherSdk.ShowInterstitial(" + placement + ")");
        // Only an available interstitial can be held. An unavailable one answers false at once,
        // even while holding is on.
        if (m_s->interstitialAvailable && m_s->holdInterstitials) {
            engine::TaskCompletionSource<bool> answer;
            m_s->heldInterstitials.push_back(answer);
            return answer.Task();
        }
        // True needs both flags: an available interstitial whose scripted result is false still
        // answers false.
        return Task::FromResult(m_s->interstitialAvailable && m_s->interstitialResult);
    }
    void TrackPurchase(const device::PurchaseData& data) override {
        m_s->Call("PublisherSdk.TrackPurchase(" + data.ProductId + ")");
        m_s->purchases.push_back(data);
    }
    void ShowPrivacySettings() override { m_s->Call("PublisherSdk.ShowPrivacySettings()"); }
    std::string AnalyticsUserId() override { return "fake-analytics-user"; }
    void TrackAttributionEvent(const device::AttributionEvent& event) override {
        m_s->Call("PublisherSdk.TrackAttributionEvent(" + event.Name + ")");
        m_s->attributionEvents.push_back(event);
    }
    std::string AttributionDeviceId() override { return m_s->attributionDeviceId; }

private:
    std::shared_ptr<FakeDevice::State> m_s;
};

class FakeAppSettingsAnalytics : public device::AppSettingsAnalytics {
public:
    explicit FakeAppSettingsAnalytics(std::shared_ptr<FakeDevice::State> s) : m_s(std::move(s)) {}

    void SetUserId(const std::string& userId) override {
        m_s->Call("AppSettingsAnalytics.SetUserId(" + userId + ")");
        m_s->appSettingsUserId = userId;
    }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        m_s->Call("AppSettingsAnalytics.LogEvent(" + name + ")");
        m_s->appSettingsEvents.push_back({name, parameters});
    }

private:
    std::shared_ptr<FakeDevice::State> m_s;
};

class FakeTrackingConsent : public device::TrackingConsent {
public:
    explicit FakeTrackingConsent(std::shared_ptr<FakeDevice::State> s) : m_s(std::move(s)) {}
    device::TrackingStatus Status() override { return m_s->tracking; }
    // Answers with the scripted status and leaves it as it is, so a request does not turn one
    // status into another.
    engine::Task<device::TrackingStatus> Request() override {
        m_s->Call("TrackingConsent.Request()");
        return engine::Task<device::TrackingStatus>::FromResult(m_s->tracking);
    }

private:
    std::shared_ptr<FakeDevice::State> m_s;
};

class FakeLocalNotifications : public device::LocalNotifications {
public:
    explicit FakeLocalNotifications(std::shared_ptr<FakeDevice::State> s) : m_s(std::move(s)) {}
    void RegisterChannel(const device::NotificationChannel& channel) override {
        m_s->Call("LocalNotifications.RegisterChannel(" + channel.Id + ")");
    }
    void Schedule(const device::LocalNotification& n) override {
        m_s->Call("LocalNotifications.Schedule(" + std::to_string(n.Id) + ")");
        // Removes an earlier notification with the same Id before adding the new one, which
        // therefore moves to the end of the list.
        std::erase_if(m_s->scheduled, [&](const auto& e) { return e.Id == n.Id; });
        m_s->scheduled.push_back(n);
        m_s->scheduleHistory.push_back(n);
    }
    void Cancel(int32_t id) override {
        m_s->Call("LocalNotifications.Cancel(" + std::to_string(id) + ")");
        std::erase_if(m_s->scheduled, [&](const auto& e) { return e.Id == id; });
        // Recorded even when nothing matched the id, so a test can see a cancel that had no
        // effect.
        m_s->cancelled.push_back(id);
    }
    void CancelAllScheduled() override {
        m_s->Call("LocalNotifications.CancelAllScheduled()");
        m_s->scheduled.clear();
        ++m_s->cancelAllScheduled;
    }
    void CancelAllDisplayed() override { m_s->Call("LocalNotifications.CancelAllDisplayed()"); }
    device::NotificationPermission PermissionStatus() override { return m_s->permission; }
    // The answer does not touch the permission field: after a granted request PermissionStatus
    // still reports what SetNotificationPermission set.
    engine::Task<bool> RequestPermission() override {
        m_s->Call("LocalNotifications.RequestPermission()");
        if (m_s->holdPermission) {
            engine::TaskCompletionSource<bool> answer;
            m_s->heldPermissions.push_back(answer);
            return answer.Task();
        }
        return Task::FromResult(m_s->permissionAnswer);
    }

private:
    std::shared_ptr<FakeDevice::State> m_s;
};

class FakePush : public device::Push {
public:
    explicit FakePush(std::shared_ptr<FakeDevice::State> s) : m_s(std::move(s)) {}
    void Initialize(const std::string& appId) override {
        m_s->Call("Push.Initialize(" + appId + ")");
    }
    void SetLogLevel(device::PushLogLevel level) override {
        m_s->Call("Push.SetLogLevel(" + std::to_string(static_cast<int>(level)) + ")");
    }
    void SetInAppMessagesPaused(bool paused) override {
        m_s->Call(std::string("Push.SetInAppMessagesPaused(") + (paused ? "true" : "false") + ")");
    }
    bool IsSubscribed() override { return m_s->pushSubscribed; }
    void Login(const std::string& externalId) override {
        m_s->Call("Push.Login(" + externalId + ")");
    }
    void SetTags(const std::map<std::string, std::string>& tags) override {
        std::string text;
        // A std::map is walked in key order, so the line does not depend on how the tags were
        // inserted: b=2 added before a=1 still gives "a=1,b=2".
        for (const auto& [k, v] : tags)
            text += (text.empty() ? "" : ",") + k + "=" + v;
        m_s->Call("Push.SetTags(" + text + ")");
    }
    void OptIn() override { m_s->Call("Push.OptIn()"); }
    void OptOut() override { m_s->Call("Push.OptOut()"); }

private:
    std::shared_ptr<FakeDevice::State> m_s;
};

// Keeps its console, system info and initialized flag in itself; only the availability, the
// reports and the report answer go through State.
class FakeDebugPanel : public device::DebugPanel {
public:
    explicit FakeDebugPanel(std::shared_ptr<FakeDevice::State> s) : m_s(std::move(s)) {}
    bool IsAvailable() override { return m_s->debugPanelAvailable; }
    void Initialize(const std::string&) override {
        // The argument is left out of the line, so a test can check that the call came but not
        // what it passed.
        m_s->Call("DebugPanel.Initialize()");
        m_initialized = true;
    }
    bool IsInitialized() override { return m_initialized; }
    void ShowIssueSheet() override { m_s->Call("DebugPanel.ShowIssueSheet()"); }
    // Not written to the call log; the entries are read back through ConsoleEntries.
    void AddConsoleEntry(engine::LogType level, const std::string& text) override {
        m_console.push_back({level, text});
    }
    void ClearConsole() override {
        m_s->Call("DebugPanel.ClearConsole()");
        m_console.clear();
    }
    std::vector<device::ConsoleEntry> ConsoleEntries() override { return m_console; }
    // Hands out the live object, so what a caller changes through the reference stays in the
    // panel.
    device::DebugSystemInfo& SystemInfo() override { return m_info; }
    engine::Task<bool> SendReport(const std::string& text, bool attachScreenshot) override {
        m_s->Call("DebugPanel.SendReport()");
        // Kept whether or not the report is accepted, so refused attempts can be inspected too.
        m_s->reports.push_back({text, attachScreenshot});
        return Task::FromResult(m_s->reportAccepted);
    }

private:
    std::shared_ptr<FakeDevice::State> m_s;
    bool m_initialized = false;
    std::vector<device::ConsoleEntry> m_console;
    device::DebugSystemInfo m_info;
};

// Facebook, Google and Apple logins all draw on the same standing answer and the same queue,
// through Answer. A test that queues results must list them in the order of the calls across all
// providers.
class FakeSocialSignIn : public device::SocialSignIn {
public:
    explicit FakeSocialSignIn(std::shared_ptr<FakeDevice::State> s) : m_s(std::move(s)) {}
    engine::Task<bool> FacebookInitialize() override {
        m_s->Call("SocialSignIn.FacebookInitialize()");
        return Task::FromResult(m_s->facebookInitializes);
    }
    void FacebookActivateApp() override { m_s->Call("SocialSignIn.FacebookActivateApp()"); }
    bool FacebookIsLoggedIn() override { return m_s->facebookSession.Succeeded(); }
    device::SignInResult FacebookCurrentAccessToken() override { return m_s->facebookSession; }
    engine::Task<device::SignInResult> FacebookRetrieveLoginStatus() override {
        // Marked as a Facebook call, so a successful status check also sets the stored session.
        return Answer("FacebookRetrieveLoginStatus()", true);
    }
    engine::Task<device::SignInResult> FacebookLogIn(
        std::vector<std::string> permissions) override {
        std::string list;
        for (const auto& permission : permissions)
            list += (list.empty() ? "" : ",") + permission;
        return Answer("FacebookLogIn(" + list + ")", true);
    }
    engine::Task<engine::Json> FacebookGraphRequest(std::string path) override {
        m_s->Call("SocialSignIn.FacebookGraphRequest(" + path + ")");
        return engine::Task<engine::Json>::FromResult(m_s->graphAnswer);
    }
    void FacebookLogOut() override {
        m_s->Call("SocialSignIn.FacebookLogOut()");
        m_s->facebookSession = device::SignInResult{};
    }
    void GoogleConfigure(const std::string& webClientId, bool requestIdToken) override {
        m_s->Call("SocialSignIn.GoogleConfigure(" + webClientId + "," +
                  (requestIdToken ? "true" : "false") + ")");
    }
    void GoogleEnableDebugLogging(bool on) override {
        m_s->Call(std::string("SocialSignIn.GoogleEnableDebugLogging(") + (on ? "true" : "false") +
                  ")");
    }
    engine::Task<device::SignInResult> GoogleSignInSilently() override {
        return Answer("GoogleSignInSilently()");
    }
    engine::Task<device::SignInResult> GoogleSignIn() override { return Answer("GoogleSignIn()"); }
    // Takes an answer like a sign-in does, so a sign-out uses up one queued result.
    engine::Task<device::SignInResult> GoogleSignOut() override {
        return Answer("GoogleSignOut()");
    }
    engine::Task<device::SignInResult> AppleQuickLogin() override {
        return Answer("AppleQuickLogin()");
    }
    engine::Task<device::SignInResult> AppleLoginWithAppleId() override {
        return Answer("AppleLoginWithAppleId()");
    }

private:
    // The next queued answer, else the set one; a Facebook login that
    // succeeds logs its user in on the device.
    engine::Task<device::SignInResult> Answer(const std::string& call, bool facebook = false) {
        m_s->Call("SocialSignIn." + call);
        // The standing answer is copied, not consumed, and is overridden only while the queue has
        // entries.
        device::SignInResult answer = m_s->signIn;
        if (!m_s->queuedSignIns.empty()) {
            answer = std::move(m_s->queuedSignIns.front());
            m_s->queuedSignIns.erase(m_s->queuedSignIns.begin());
        }
        // Done before the hold check, so FacebookIsLoggedIn is already true while a successful
        // login is still held. A failed answer leaves an earlier session in place.
        if (facebook && answer.Succeeded())
            m_s->facebookSession = answer;
        if (m_s->holdSignIns) {
            engine::TaskCompletionSource<device::SignInResult> held;
            // The answer is fixed at this point; ReleaseSignIns only delivers it.
            m_s->heldSignIns.emplace_back(held, std::move(answer));
            return held.Task();
        }
        return engine::Task<device::SignInResult>::FromResult(std::move(answer));
    }

    std::shared_ptr<FakeDevice::State> m_s;
};

// The simulated store, each call recorded on its way.
class RecordingStore : public device::Store {
public:
    explicit RecordingStore(std::shared_ptr<FakeDevice::State> s) : m_s(std::move(s)) {}

    void DeclareProducts(const std::vector<device::ProductDefinition>& products) override {
        // The line is written before the call is forwarded, here and in the methods below, so
        // calls made from a store callback come after the call that caused them.
        m_s->Call("Store.DeclareProducts(" + Ids(products) + ")");
        m_s->store->DeclareProducts(products);
    }
    void Initialize(device::StoreListener& listener) override {
        m_s->Call("Store.Initialize()");
        m_s->store->Initialize(listener);
    }
    void FetchAdditionalProducts(
        const std::vector<device::ProductDefinition>& products, std::function<void()> onSuccess,
        std::function<void(device::InitializationFailureReason)> onFailure) override {
        m_s->Call("Store.FetchAdditionalProducts(" + Ids(products) + ")");
        m_s->store->FetchAdditionalProducts(products, std::move(onSuccess), std::move(onFailure));
    }
    // A lookup that is forwarded without a log line.
    std::optional<device::Product> FindProduct(const std::string& id) const override {
        return m_s->store->FindProduct(id);
    }
    void Purchase(const std::string& productId) override {
        m_s->Call("Store.Purchase(" + productId + ")");
        m_s->store->Purchase(productId);
    }
    void ConfirmPending(const device::Product& product) override {
        m_s->Call("Store.ConfirmPending(" + product.Id + ")");
        m_s->store->ConfirmPending(product);
    }

private:
    static std::string Ids(const std::vector<device::ProductDefinition>& products) {
        std::string text;
        for (const auto& p : products)
            text += (text.empty() ? "" : ",") + p.Id;
        return text;
    }

    std::shared_ptr<FakeDevice::State> m_s;
};

// Any value other than AppSettings selects Cloud. The static_cast holds because the constructor
// puts a FakeRemoteSettings in both slots and Services() gives out only a copy of the bundle, so a
// caller cannot swap the service inside m_services.
FakeRemoteSettings& RemoteOf(const device::Services& services, FakeDevice::Remote which) {
    const auto& ptr =
        which == FakeDevice::Remote::AppSettings ? services.AppSettings : services.Cloud;
    return static_cast<FakeRemoteSettings&>(*ptr);
}

}  // namespace

FakeDevice::FakeDevice() : m_state(std::make_shared<State>()) {
    m_services.System = std::make_shared<FakeSystem>(m_state);
    // With false, fetched values wait for Activate; the Cloud instance below gets true and applies
    // them as soon as the fetch succeeds.
    m_services.AppSettings = std::make_shared<FakeRemoteSettings>(m_state, "AppSettings", false);
    m_services.Cloud = std::make_shared<FakeRemoteSettings>(m_state, "Cloud", true);
    m_services.PublisherSdk = std::make_shared<FakePublisherSdk>(m_state);
    m_services.AppSettingsAnalytics = std::make_shared<FakeAppSettingsAnalytics>(m_state);
    m_services.TrackingConsent = std::make_shared<FakeTrackingConsent>(m_state);
    m_services.LocalNotifications = std::make_shared<FakeLocalNotifications>(m_state);
    m_services.Push = std::make_shared<FakePush>(m_state);
    m_services.Haptics = m_state->haptics;
    m_services.DebugPanel = std::make_shared<FakeDebugPanel>(m_state);
    m_services.SocialSignIn = std::make_shared<FakeSocialSignIn>(m_state);
    m_services.Store = std::make_shared<RecordingStore>(m_state);
}

// The simulated store itself, not the recording wrapper, so what a test does through it leaves no
// line in the call log.
device::SimulatedStore& FakeDevice::Store() const {
    return *m_state->store;
}

FakeDevice::~FakeDevice() = default;

// Returns a copy of the bundle, but its pointers lead to the same fakes, so later setter calls
// still reach them.
device::Services FakeDevice::Services() const {
    return m_services;
}

void FakeDevice::Install() const {
    device::Services::Install(m_services);
}

// Sets the ads and analytics grants; any other field keeps its default.
ConsentFlags FakeDevice::AllConsent() {
    ConsentFlags flags;
    flags.AdsConsentGranted = true;
    flags.AnalyticsConsentGranted = true;
    return flags;
}

// Switching to AtOnce does not run handlers that are already parked, but the new flags are what
// they will receive.
void FakeDevice::SetSdkInitialization(SdkInitialization mode, ConsentFlags flags) {
    m_state->sdkInit = mode;
    m_state->consent = std::move(flags);
}

bool FakeDevice::FinishSdkInitialization() {
    // Taken out of State first, so that a handler which calls Initialize again while holding parks
    // itself for the next round instead of changing the list being walked.
    auto held = std::move(m_state->heldInits);
    m_state->heldInits.clear();
    for (auto& handler : held) {
        if (handler)
            handler(m_state->consent);
    }
    // True when at least one Initialize was waiting, even if its handler was empty.
    return !held.empty();
}

// Affects later WhenAppSettingsReady calls only; handlers parked under Never wait for
// FinishAppSettingsReadiness.
void FakeDevice::SetAppSettingsReadiness(AppSettingsReadiness readiness) {
    m_state->appSettingsReadiness = readiness;
}

int FakeDevice::FinishAppSettingsReadiness(bool ready) {
    auto held = std::move(m_state->heldAppSettings);
    m_state->heldAppSettings.clear();
    for (auto& handler : held) {
        if (handler)
            handler(ready);
    }
    // Counts empty handlers too, so the number equals the calls that were waiting.
    return static_cast<int>(held.size());
}

void FakeDevice::SetUsesAppSettingsAnalytics(bool uses) {
    m_state->usesAppSettingsAnalytics = uses;
}

void FakeDevice::SetAttributionEnforced(bool enforced) {
    m_state->attributionEnforced = enforced;
}

void FakeDevice::SetAttributionDeviceId(std::string id) {
    m_state->attributionDeviceId = std::move(id);
}

const std::optional<device::PublisherSdkConfig>& FakeDevice::SdkConfig() const {
    return m_state->sdkConfig;
}

const std::vector<device::PurchaseData>& FakeDevice::Purchases() const {
    return m_state->purchases;
}

const std::vector<device::AttributionEvent>& FakeDevice::AttributionEvents() const {
    return m_state->attributionEvents;
}

const std::vector<FakeDevice::AppSettingsEvent>& FakeDevice::AppSettingsEvents() const {
    return m_state->appSettingsEvents;
}

const std::string& FakeDevice::AppSettingsUserId() const {
    return m_state->appSettingsUserId;
}

void FakeDevice::SetRewarded(bool available, device::RewardedResult result) {
    m_state->rewardedAvailable = available;
    m_state->rewarded = result;
}

void FakeDevice::SetInterstitial(bool available, bool result) {
    m_state->interstitialAvailable = available;
    m_state->interstitialResult = result;
}

void FakeDevice::SetSystemLanguage(device::Language language) {
    m_state->systemLanguage = std::move(language);
}

void FakeDevice::SetReviewFlow(std::optional<device::ReviewInfo> info, bool launched) {
    m_state->reviewInfo = std::move(info);
    m_state->reviewLaunched = launched;
}

void FakeDevice::SetSignInResult(device::SignInResult result) {
    m_state->signIn = std::move(result);
}

// Appends to what is still queued: with A waiting, queuing B and C makes the next three calls
// answer A, B and C, and the fourth gets the standing result.
void FakeDevice::QueueSignInResults(std::vector<device::SignInResult> results) {
    for (auto& result : results)
        m_state->queuedSignIns.push_back(std::move(result));
}

// Turning the hold off lets new calls answer at once but does not release those already held.
void FakeDevice::HoldSignIns(bool hold) {
    m_state->holdSignIns = hold;
}

int FakeDevice::ReleaseSignIns() {
    auto held = std::move(m_state->heldSignIns);
    m_state->heldSignIns.clear();
    // Completes in the order the calls were made, each with its own answer.
    for (auto& [source, answer] : held)
        source.TrySetResult(answer);
    return static_cast<int>(held.size());
}

int FakeDevice::HeldSignInCount() const {
    return static_cast<int>(m_state->heldSignIns.size());
}

void FakeDevice::SetFacebookSession(std::string userId, std::string token) {
    device::SignInResult session;
    // An empty user id means logged out: the default result is stored and the token is ignored.
    if (!userId.empty()) {
        session.Status = device::SignInStatus::Success;
        session.Error.clear();
        session.UserId = std::move(userId);
        session.Token = std::move(token);
    }
    m_state->facebookSession = std::move(session);
}

void FakeDevice::SetFacebookInitializes(bool initializes) {
    m_state->facebookInitializes = initializes;
}

void FakeDevice::SetFacebookGraphAnswer(engine::Json answer) {
    m_state->graphAnswer = std::move(answer);
}

// Replaces the active values directly, with no fetch and no OnFetchCompleted. A document still
// pending stays there, and a later Activate overwrites these values with it.
void FakeDevice::SetRemoteValues(Remote which, engine::Json values) {
    RemoteOf(m_services, which).active = device::RemoteValues(std::move(values));
}

void FakeDevice::SetFetchedValues(Remote which, engine::Json document) {
    RemoteOf(m_services, which).fetchable = std::move(document);
}

// Leaving Hold mode does not complete the fetches already held; ReleaseFetches does.
void FakeDevice::SetFetchAnswer(Remote which, FetchAnswer answer) {
    RemoteOf(m_services, which).answer = answer;
}

int FakeDevice::ReleaseFetches(Remote which, bool success) {
    return RemoteOf(m_services, which).Release(success);
}

void FakeDevice::SetTrackingStatus(device::TrackingStatus status) {
    m_state->tracking = status;
}

void FakeDevice::SetNotificationPermission(device::NotificationPermission permission,
                                           bool requestAnswer) {
    // The status and the answer to a request are independent, so a test can combine a denied
    // status with a granted request.
    m_state->permission = permission;
    m_state->permissionAnswer = requestAnswer;
}

void FakeDevice::HoldPermissionRequests(bool hold) {
    m_state->holdPermission = hold;
}

// Gives all waiting requests the same answer and returns how many there were; the reported
// permission status stays unchanged.
int FakeDevice::AnswerPermissionRequests(bool granted) {
    auto held = std::move(m_state->heldPermissions);
    m_state->heldPermissions.clear();
    for (auto& request : held)
        request.TrySetResult(granted);
    return static_cast<int>(held.size());
}

void FakeDevice::SetPushSubscribed(bool subscribed) {
    m_state->pushSubscribed = subscribed;
}

void FakeDevice::SetDebugReportResult(bool accepted) {
    m_state->reportAccepted = accepted;
}

void FakeDevice::SetDebugPanelAvailable(bool available) {
    m_state->debugPanelAvailable = available;
}

// Refers to the live log, which grows with later calls; copy it to compare before and after.
const std::vector<std::string>& FakeDevice::Calls() const {
    return m_state->calls;
}

bool FakeDevice::Called(const std::string& line) const {
    // Matches a whole line, arguments included: "Push.OptIn()" is found where "Push.OptIn" is not.
    return std::find(m_state->calls.begin(), m_state->calls.end(), line) != m_state->calls.end();
}

const std::vector<std::string>& FakeDevice::OpenedUrls() const {
    return m_state->openedUrls;
}

const std::vector<std::string>& FakeDevice::RefusedUrls() const {
    return m_state->refusedUrls;
}

const std::vector<device::LocalNotification>& FakeDevice::ScheduledNotifications() const {
    return m_state->scheduled;
}

const std::vector<device::LocalNotification>& FakeDevice::ScheduleHistory() const {
    return m_state->scheduleHistory;
}

const std::vector<int32_t>& FakeDevice::CancelledNotifications() const {
    return m_state->cancelled;
}

int FakeDevice::CancelAllScheduledCount() const {
    return m_state->cancelAllScheduled;
}

const std::vector<FakeDevice::AnalyticsEvent>& FakeDevice::AnalyticsEvents() const {
    return m_state->analytics;
}

const std::vector<FakeDevice::DebugReport>& FakeDevice::DebugReports() const {
    return m_state->reports;
}

RecordingHaptics& FakeDevice::Haptics() const {
    return *m_state->haptics;
}

// Replaces the earlier hook; an empty function turns it off.
void FakeDevice::SetRewardedPlayback(std::function<void()> playback) {
    m_state->rewardedPlayback = std::move(playback);
}

void FakeDevice::HoldInterstitials(bool hold) {
    m_state->holdInterstitials = hold;
}

// The result given here is what held calls receive; the one set by SetInterstitial applies only to
// calls that were not held.
int FakeDevice::ReleaseInterstitials(bool result) {
    auto held = std::move(m_state->heldInterstitials);
    m_state->heldInterstitials.clear();
    for (auto& answer : held)
        answer.TrySetResult(result);
    return static_cast<int>(held.size());
}

int FakeDevice::HeldInterstitialCount() const {
    return static_cast<int>(m_state->heldInterstitials.size());
}
