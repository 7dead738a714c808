// The client's start-up states of BootstrapperManager: the services, the
// login and the feature set-ups, in the order and with the dependencies the
// machine registers them.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "device/PublisherSdk.h"
#include "device/RemoteSettings.h"
#include "device/Services.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/core/Physics.h"
#include "engine/core/Time.h"
#include "engine/core/WorldScoped.h"
#include "engine/data/JsonInteger.h"
#include "engine/net/OfflineMode.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithTimeout.h"
#include "lobby/QuarloFlatAvatarController.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/views/QuarloBonusHost.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "offers/EndlessOffersController.h"
#include "offers/IncrementalOffersController.h"
#include "platform/adapter/IncrementalOffersAdapter.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloPlatformAnalyticsManager.h"
#include "platform/analytics/QuarloTrackingManager.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "platform/app/QuarloPlatformUserSetup.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/localisation/PersistentTranslationSource.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/localisation/QuarloLocalizationControllerCsv.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogQueue.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/startup/BootstrapperManager.h"
#include "platform/startup/LobbySetupSeam.h"
#include "platform/startup/QuarloStartupWiring.h"
#include "platform/user/LoginActionRegistration.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserStatsModel.h"
#include "ui/NotificationDeviceSyncer.h"
#include "ui/QuarloBitEventsConnector.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// A deadline in the engine's real time (seconds since start-up), which the
// frame loop's clock drives.
using Deadline = double;

// Deadline counts seconds, so the milliseconds are divided by 1000.0 to get back to that unit.
// With the clock at 3.5 and a timeout of 10, the deadline is 13.5.
Deadline DeadlineAfter(float seconds) {
    return engine::Time::RealtimeSinceStartup() + GeneralUtilities::ToMiliseconds(seconds) / 1000.0;
}

// Turns the fixed deadline back into a timeout for the next wait. Several waits can share one
// deadline this way, each getting what the earlier ones left over: for a deadline of 20, a clock
// of 17 leaves 3 seconds. A clock at or past 20 gives zero, never a negative duration.
engine::Duration Left(Deadline deadline) {
    const double left = deadline - engine::Time::RealtimeSinceStartup();
    return left <= 0 ? engine::Duration::zero() : engine::Seconds(left);
}

// Whether task ended before deadline (real time); its failure propagates.
engine::Task<bool> Within(engine::Task<void> task, Deadline deadline) {
    // The timeout must run on real time, because Left measures against the real-time clock;
    // another time source would let the wait and the deadline drift apart.
    co_return co_await engine::WithTimeout(task, Left(deadline), engine::TimeSource::Realtime);
}

// For tasks with a result, an empty optional means the deadline came first. A Task<bool> therefore
// has three outcomes: empty, false and true. Callers have to test the optional before they read
// the value in it.
template <typename T>
engine::Task<std::optional<T>> Within(engine::Task<T> task, Deadline deadline) {
    co_return co_await engine::WithTimeout(task, Left(deadline), engine::TimeSource::Realtime);
}

}  // namespace

// The names given here are the same strings the states below list as their dependencies, so
// renaming a state means changing its registration, its own self string and the lists that mention
// it. Registration order alone does not sequence the work: StateStartLoginReportTimer is
// registered before StateUpdateAnalyticsConfig and yet waits for it, which could not end if each
// state had to finish before the next one began.
void BootstrapperManager::RegisterStartupStates() {
    using Self = BootstrapperManager;
    // Binds a member coroutine to this machine through a plain pointer, so the stored operation
    // must not be run after the machine is gone.
    auto task = [this](engine::Task<bool> (Self::*state)()) -> StateOperation {
        return [this, state] { return (this->*state)(); };
    };
    // Adapts a void state to the same operation type. Such a state has no coroutine body and so
    // cannot await dependencies; one that comes to need them must return a Task<bool> and be
    // registered through task instead.
    auto plain = [this](void (Self::*state)()) {
        return WrapVoidAsTask([this, state] { (this->*state)(); });
    };
    AddState("StateInitializePellixVarnet", task(&Self::StateInitializePellixVarnet));
    AddState("StateInitializeAnalytics", task(&Self::StateInitializeAnalytics));
    AddState("StateRestClientSetup", plain(&Self::StateRestClientSetup));
    AddState("StateNotificationsSetup", plain(&Self::StateNotificationsSetup));
    AddState("StatePushNotificationsSetup", task(&Self::StatePushNotificationsSetup));
    AddState("StateDefaultHapticsSetup", plain(&Self::StateDefaultHapticsSetup));
    AddState("StateExternalParamsManagerSetup", plain(&Self::StateExternalParamsManagerSetup));
    AddState("StateLoadLocalBundle", task(&Self::StateLoadLocalBundle));
    AddState("StateLoadRemoteConfig", task(&Self::StateLoadRemoteConfig));
    AddState("StateSetupEndpointCustomTimeouts", task(&Self::StateSetupEndpointCustomTimeouts));
    AddState("StateStartLoginReportTimer", task(&Self::StateStartLoginReportTimer));
    AddState("StateUpdateAnalyticsConfig", task(&Self::StateUpdateAnalyticsConfig));
    AddState("StateTrackingSetup", task(&Self::StateTrackingSetup));
    AddState("StateLocalizationSetup", task(&Self::StateLocalizationSetup));
    AddState("StateAvatarSetup", plain(&Self::StateAvatarSetup));
    AddState("StateImsSetup", plain(&Self::StateImsSetup));
    AddState("StatePurchasingSetup", task(&Self::StatePurchasingSetup));
    AddState("StateSetupPellixPurchaseEvents", task(&Self::StateSetupPellixPurchaseEvents));
    AddState("StateAdsSetup", plain(&Self::StateAdsSetup));
    AddState("StateCraftingSetup", plain(&Self::StateCraftingSetup));
    AddState("StateIncrementalOffersSetup", task(&Self::StateIncrementalOffersSetup));
    AddState("StateEndlessOffersSetup", task(&Self::StateEndlessOffersSetup));
    AddState("StateBonusesSetup", task(&Self::StateBonusesSetup));
    AddState("StatePhysicsSetup", plain(&Self::StatePhysicsSetup));
    AddState("StateInterBitSyncSetup", plain(&Self::StateInterBitSyncSetup));
    AddState("StateLoadSharedContentContainer", task(&Self::StateLoadSharedContentContainer));
    AddState("StateLogin", task(&Self::StateLogin));
    AddState("RegisterUserIdWithAttribution", task(&Self::RegisterUserIdWithAttribution));
    AddState("StateLobbySetup", plain(&Self::StateLobbySetup));
}

// --- services ---------------------------------------------------------------

engine::Task<bool> BootstrapperManager::StateInitializePellixVarnet() {
    co_await QO::C().Pellix().InitPellixVarnet();
    co_return true;
}

engine::Task<bool> BootstrapperManager::StateInitializeAnalytics() {
    std::string self = "StateInitializeAnalytics";
    // Analytics is initialised after Pellix Varnet has finished its own initialisation, whichever
    // of the two states was started first.
    std::vector<std::string> dependencies{"StateInitializePellixVarnet"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    co_await QuarloPlatformAnalyticsManager::InitializeAnalytics();
    co_return true;
}

void BootstrapperManager::StateRestClientSetup() {
    // The timeouts are global to the REST client. StateLocalizationSetup and StateLogin name this
    // state as a dependency, so both find them, and the value passed to SetDp, already in place.
    QuarloRestClient::SetTimeoutDurationsGlobally(REST_CLIENT_DEFAULT_TIMEOUT,
                                                  REST_CLIENT_SHORT_TIMEOUT);
    // The configuration may be null. Both branches call SetDp, so a repeated start-up replaces
    // what an earlier one had set instead of leaving it.
    const QuarloConfig* config = QO::Config();
    // The signing key is configuration data: set, never logged.
    if (config != nullptr)
        QuarloRestClient::SetDp(std::span<const uint8_t>(config->Envs().Dp()));
    else
        QuarloRestClient::SetDp(std::string_view());
}

void BootstrapperManager::StateNotificationsSetup() {
    // A controller held from an earlier start-up is kept, so a reload does not build a second one
    // with its own device syncer.
    if (QO::C().Notifications() != nullptr)
        return;
    // Notifications are optional for start-up. A standard exception is logged and reported here
    // and goes no further, so the state still completes and states that wait for it, such as
    // StateBonusesSetup, can run. After such a failure the held controller may still be null.
    try {
        QO::C().HoldNotifications(std::make_shared<QuarloPlatformNotificationsController>(
            std::make_shared<NotificationDeviceSyncer>()));
    } catch (const std::exception& e) {
        QuarloLogger::Error(
            std::string("Hit an exception while initializing the notifications system.\n") +
            e.what());
        QuarloBugReportController::Instance().TryReportIssue("Notification Setup Exception",
                                                             "Notification Setup Exception", "");
    }
}

// The result of PushNotificator is discarded, so the state matters for what the access itself
// does. It has to come after Pellix Varnet, and StateTrackingSetup waits for this state in turn.
engine::Task<bool> BootstrapperManager::StatePushNotificationsSetup() {
    std::string self = "StatePushNotificationsSetup";
    std::vector<std::string> dependencies{"StateInitializePellixVarnet"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    (void)QO::C().PushNotificator();
    co_return true;
}

void BootstrapperManager::StateDefaultHapticsSetup() {
    // The test is whether the key exists, not what it holds: a player who stored haptics as off
    // stays off even when the configured default is on.
    if (engine::Prefs::Store().HasKey(PREFS_HAPTICS_ENABLED))
        return;
    const QuarloConfig* config = QO::Config();
    // The configured default applies on a first run without a stored choice. With no configuration
    // at all, haptics start disabled.
    QO::C().Haptics().SetEnableState(config != nullptr &&
                                     config->Game().EnableHapticsByDefaultAndroid());
}

void BootstrapperManager::StateExternalParamsManagerSetup() {
    QO::C().Get<QuarloExternalParamsManager>().Init();
}

// The local bundle is optional: a blank name, an unreadable file and a failed load are logged, and
// the state still returns true so that start-up goes on.
engine::Task<bool> BootstrapperManager::StateLoadLocalBundle() {
    const QuarloConfig* config = QO::Config();
    const std::string name = config != nullptr ? config->IMS().LocalBundleNameAndroid() : "";
    if (GeneralUtilities::IsEmptyOrAsciiWhiteSpace(name)) {
        QuarloLogger::Info("Failed to found local bundle at your platform.");
        co_return true;
    }
    // A reload finds the bundle still loaded; loading it again would only be
    // refused as a duplicate.
    for (const auto& loaded : engine::Bundles::Loaded()) {
        // The comparison uses the same name that is passed to LoadFromMemory further down, so the
        // two must stay in step for a reload to recognise its bundle.
        if (loaded->Name() == name)
            co_return true;
    }
    // The name is joined under the read-only folder only as a plain file
    // name: configuration text never reaches outside that folder. The build
    // packs the installed bundle into its own tree, beside the program.
    const std::filesystem::path file = std::filesystem::path(name).filename();
    // An empty optional stands for "not read", which keeps a file that could not be read apart
    // from one that was read but has no bytes.
    std::optional<engine::Files::Bytes> bytes;
    // A name with a folder in it fails this comparison: "sub/base" has the filename "base", which
    // differs from the name, so nothing is read and the warning below is logged.
    if (file.string() == name) {
        bytes = co_await engine::Files::ReadAsync(engine::Paths::ReadOnlyAssets() / file);
        // The second place is tried when the read-only folder yields nothing and the program
        // folder is known. An empty program folder would turn the path into one relative to the
        // working directory.
        if (!bytes && !engine::ProgramFolder().empty())
            bytes = co_await engine::Files::ReadAsync(engine::ProgramFolder() / "assets" / file);
    }
    // Stays false both when no bytes were read and when the bytes were refused as a bundle. An
    // unreadable file therefore logs two warnings, the specific one and the general one, while a
    // refused bundle logs just the general one.
    bool loaded = false;
    if (bytes) {
        loaded = engine::Bundles::LoadFromMemory(*bytes, name).Succeeded();
    } else {
        QuarloLogger::Warn("Failed to load local asset bundle: cannot read " + name);
    }
    if (!loaded)
        QuarloLogger::Warn("Failed to load local asset bundle.");
    co_return true;
}

engine::Task<bool> BootstrapperManager::StateLoadRemoteConfig() {
    // Returning true while offline matters, because the endpoint timeouts, the analytics
    // configuration, tracking and the login report timer all wait for this state. They then read
    // whatever values are cached.
    if (engine::OfflineMode::IsOn()) {
        QuarloLogger::Debug("Offline: the remote settings keep their cached values");
        co_return true;
    }
    const QuarloConfig* config = QO::Config();
    // Without configuration the timeout is 0, so both deadlines have already arrived when the
    // waits begin.
    const float timeout = config != nullptr ? config->Remote().RemoteConfigTimeoutInSeconds() : 0;
    // The two sources are awaited together and each sets its own deadline from the same timeout.
    // Their waits overlap instead of adding up: with a timeout of 10 seconds the state takes about
    // 10, not 20.
    std::vector<engine::Task<void>> both;
    both.push_back(InitializeCloudRemoteConfigAsync(timeout));
    both.push_back(InitializeAppSettingsRemoteConfigAsync(timeout));
    co_await engine::WhenAll(both);
    co_return true;
}

engine::Task<void> BootstrapperManager::InitializeCloudRemoteConfigAsync(
    float timeUntilTimeoutInSeconds) {
    const QuarloConfig* config = QO::Config();
    const std::string project = config != nullptr ? config->Game().CloudProjectID() : "";
    const std::string environment = QO::C().Env().GetCurrentCloudEnvID().value_or("");
    // The cloud settings need both a project and an environment. If either is blank the method
    // ends quietly, before any service is touched.
    if (GeneralUtilities::IsEmptyOrAsciiWhiteSpace(project) ||
        GeneralUtilities::IsEmptyOrAsciiWhiteSpace(environment))
        co_return;
    // One deadline covers initialisation, sign-in and fetch together. With a timeout of 10
    // seconds, an initialisation of 4 and a sign-in of 3 leave 3 for the fetch.
    const auto deadline = DeadlineAfter(timeUntilTimeoutInSeconds);
    const auto tooLong = [] {
        QuarloLogger::Error(
            "Initializing or fetching the cloud remote settings took too long; start-up moves on");
    };
    // The local shared pointer keeps this service object alive across all the waits below, even if
    // the current services are replaced meanwhile.
    std::shared_ptr<device::RemoteSettings> cloud = device::Services::Current().Cloud;
    try {
        // Empty means out of time and ends with the timeout message. False means the service
        // answered but did not start, and is turned into an exception so that it shares the error
        // report of a real one.
        const std::optional<bool> ready = co_await Within(cloud->Initialize(), deadline);
        if (!ready) {
            tooLong();
            co_return;
        }
        if (!*ready)
            throw std::runtime_error("the cloud services did not start");
    } catch (const std::exception& e) {
        QuarloLogger::Error(
            std::string("The cloud services failed to initialise, most likely because the project "
                        "is not linked to its cloud project or the developer is not signed in"
                        "\nException: ") +
            e.what());
        co_return;
    }
    // A session that is still signed in is reused, which saves a request and leaves more of the
    // deadline for the fetch.
    if (!cloud->IsSignedIn()) {
        auto signedIn = Within(cloud->SignInAnonymously(), deadline);
        if (!co_await signedIn) {
            tooLong();
            co_return;
        }
    }
    QuarloLogger::Debug("Cloud remote settings initialised");
    // Turns the completion event into something that can be awaited with a deadline. TrySetResult
    // lets the event fire more than once without harm, and because the handler ignores its bool, a
    // fetch that reports failure also ends the wait.
    engine::TaskCompletionSource<void> fetched;
    // The handler is added before the fetch starts. Added afterwards, it could miss a fetch that
    // completes at once, and the wait would then run to the deadline.
    const engine::SubscriptionId handler =
        cloud->OnFetchCompleted.Add([fetched](bool) { fetched.TrySetResult(); });
    // The environment has to be chosen before the fetch, which would otherwise ask for the
    // settings of whichever environment was set before.
    cloud->SetEnvironmentId(environment);
    // The fetch task itself is not awaited; its end is learned from the event above. If the
    // deadline passes first, the fetch is left running and start-up does not wait for it.
    engine::Forget(cloud->Fetch(engine::Duration::zero()), "CloudRemoteSettings.Fetch");
    const bool inTime = co_await Within(fetched.Task(), deadline);
    // The handler is one-shot: whatever came first, it goes.
    cloud->OnFetchCompleted.Remove(handler);
    if (!inTime)
        tooLong();
}

engine::Task<void> BootstrapperManager::InitializeAppSettingsRemoteConfigAsync(
    float timeUntilTimeoutInSeconds) {
    const QuarloConfig* config = QO::Config();
    const int32_t cacheSeconds = config != nullptr ? config->Remote().CacheExpirationSpan() : 0;
    // As with the cloud settings, a single deadline is shared, here by the wait for readiness, the
    // fetch and the activation.
    const auto deadline = DeadlineAfter(timeUntilTimeoutInSeconds);
    const auto tooLong = [] {
        QuarloLogger::Error(
            "Initializing or fetching the app remote settings took too long; start-up moves on");
    };
    try {
        // Bridges the SDK's callback to an awaitable task. The callback holds its own copy of the
        // source, so it can still be called after this method has timed out and returned.
        engine::TaskCompletionSource<void> ready;
        device::Services::Current().PublisherSdk->WhenAppSettingsReady(
            [ready](bool) { ready.TrySetResult(); });
        auto readyInTime = Within(ready.Task(), deadline);
        if (!co_await readyInTime) {
            tooLong();
            co_return;
        }
        // The settings object is taken after the SDK has reported ready, not before, and the local
        // shared pointer holds it through the fetch and the activation.
        std::shared_ptr<device::RemoteSettings> settings = device::Services::Current().AppSettings;
        // The configured cache span is raised to at least zero, so -5 is passed as 0 seconds. The
        // optional again separates "no answer in time" from an answer of false.
        const std::optional<bool> fetched =
            co_await Within(settings->Fetch(std::chrono::duration_cast<engine::Duration>(
                                std::chrono::seconds(std::max<int32_t>(cacheSeconds, 0)))),
                            deadline);
        // Only running out of time stops here. A fetch that answered false still goes on to
        // Activate, and merely leaves out the success message at the end.
        if (!fetched)
            co_return;
        auto activated = Within(settings->Activate(), deadline);
        if (!co_await activated) {
            tooLong();
            co_return;
        }
        if (*fetched)
            QuarloLogger::Debug("App remote settings initialised");
    } catch (const std::exception& e) {
        QuarloLogger::Error(std::string("The app remote settings failed to initialise: ") +
                            e.what());
    }
}

engine::Task<bool> BootstrapperManager::StateSetupEndpointCustomTimeouts() {
    std::string self = "StateSetupEndpointCustomTimeouts";
    std::vector<std::string> dependencies{"StateLoadRemoteConfig"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    const std::string text = QO::C().RemoteConfigProvider().GetString("EndpointTimeouts", "");
    // A blank setting leaves the endpoint timeouts of the REST client as they are, since the
    // setter is not reached.
    if (GeneralUtilities::IsEmptyOrAsciiWhiteSpace(text))
        co_return true;
    // Parsing with exceptions turned off gives a discarded value for malformed text. Valid JSON
    // that is not an object, such as a list, is turned away as well, because the loop needs names
    // paired with values.
    const engine::Json parsed = engine::Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        QuarloLogger::Error("Endpoint custom timeouts remote config contains an invalid json:\n" +
                            text);
        co_return true;
    }
    // Collected first and handed over in one call. From {"a": 20, "b": "x"} the map keeps a = 20
    // and b is skipped with a warning; an object without a usable entry still hands over an empty
    // map.
    std::map<std::string, int32_t> timeouts;
    for (const auto& [key, value] : parsed.items()) {
        const std::optional<int32_t> seconds = engine::JsonInteger<int32_t>(value);
        if (!seconds) {
            // One bad entry costs only itself.
            QuarloLogger::Warn("Endpoint custom timeout '" + key +
                               "' is not an integer and is skipped");
            continue;
        }
        timeouts[key] = *seconds;
    }
    QuarloRestClient::SetEndpointCustomTimeouts(std::move(timeouts));
    co_return true;
}

engine::Task<bool> BootstrapperManager::StateUpdateAnalyticsConfig() {
    std::string self = "StateUpdateAnalyticsConfig";
    // Both sides are needed: the analytics that receive the configuration and the remote settings
    // it is loaded from. Neither of those two states waits for the other.
    std::vector<std::string> dependencies{"StateInitializeAnalytics", "StateLoadRemoteConfig"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    QuarloPlatformAnalyticsManager::LoadRemoteConfigForAnalytics();
    co_return true;
}

engine::Task<bool> BootstrapperManager::StateTrackingSetup() {
    std::string self = "StateTrackingSetup";
    // Tracking starts after the push notificator has been accessed and the remote settings are in.
    // StateLogin waits for this state, so tracking is initialised before a login is attempted.
    std::vector<std::string> dependencies{"StatePushNotificationsSetup", "StateLoadRemoteConfig"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    co_await QO::C().Tracking().Initialize();
    co_return true;
}

engine::Task<bool> BootstrapperManager::StateLocalizationSetup() {
    std::string self = "StateLocalizationSetup";
    // The default and the per-endpoint timeouts are both set before the remote update below can
    // send its requests.
    std::vector<std::string> dependencies{"StateSetupEndpointCustomTimeouts",
                                          "StateRestClientSetup"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    const QuarloConfig* config = QO::Config();
    QuarloEnvController& env = QO::C().Env();
    const std::string localizationHost = env.GetServerHost("Localization").value_or("");
    // The controller is created once and survives a reload. It has to be looked up again after
    // this step, as it may have been null until now.
    if (QO::C().Localization() == nullptr)
        QuarloLocalizationControllerCsv::Initialize(
            env.GetServerHost("CDN").value_or(""), localizationHost,
            config != nullptr && config->Game().ValidateLocalizationTermsInEditor());
    co_await PersistentTranslationSource::Initialize();
    QuarloLocalizationController* localization = QO::C().Localization();
    // The cache is loaded before the remote update, so there are translations to fall back on when
    // the client is offline or has no localisation host.
    localization->LoadLocalizationFromCache();
    if (engine::OfflineMode::IsOn())
        QuarloLogger::Debug("Offline: the translations stay as cached");
    else if (!GeneralUtilities::IsEmptyOrAsciiWhiteSpace(localizationHost))
        co_await localization->UpdateLocalizationFromRemote();
    const std::string lastKnown = engine::Prefs::Store().GetString(
        QuarloLocalizationControllerCsv::LAST_KNOWN_LANGUAGE_KEY, "");
    const std::string defaultLanguage = config != nullptr ? config->Game().DefaultLanguage() : "";
    // A stored language wins over the configured default: with "fr" stored and "en" configured,
    // the last known language is kept. With nothing stored, "en" is applied. With neither, the
    // choice is left to SetToLastKnownLanguage.
    if (!lastKnown.empty() || defaultLanguage.empty())
        localization->SetToLastKnownLanguage();
    else
        localization->ChangeLanguage(defaultLanguage);
    co_return true;
}

void BootstrapperManager::StatePhysicsSetup() {
    const QuarloConfig* config = QO::Config();
    if (config == nullptr)
        return;
    // Both layer groups are bit masks over 32 layers, and each layer of the first is paired with
    // each layer of the second. Groups 5 (layers 0 and 2) and 2 (layer 1) enable the pairs 0-1 and
    // 2-1. Collisions are only switched on here; pairs that are not listed keep their current
    // setting.
    for (const LayersPair& pair : config->Physics().CollisionPairs()) {
        for (int one = 0; one < 32; ++one) {
            // The cast to unsigned, with 1u as the shifted value, keeps the test well defined for
            // layer 31, which is the sign bit of a signed 32-bit mask.
            if ((static_cast<uint32_t>(pair.LayerGroupOne) & (1u << one)) == 0)
                continue;
            for (int two = 0; two < 32; ++two) {
                if ((static_cast<uint32_t>(pair.LayerGroupTwo) & (1u << two)) == 0)
                    continue;
                engine::Physics::SetLayerCollision(one, two, true);
                engine::Physics::SetLayerCollision2D(one, two, true);
            }
        }
    }
}

void BootstrapperManager::StateInterBitSyncSetup() {
    QuarloBitEventsConnector::Initialize();
}

engine::Task<bool> BootstrapperManager::StateLoadSharedContentContainer() {
    co_await QuarloAdapter::Instance().FetchSharedContentContainer();
    co_return true;
}

// --- login and features -------------------------------------------------------

engine::Task<bool> BootstrapperManager::StateStartLoginReportTimer() {
    std::string self = "StateStartLoginReportTimer";
    // Remote settings are named directly, although the analytics state waits for them too, because
    // the queue size below is read from them.
    std::vector<std::string> dependencies{"StateUpdateAnalyticsConfig", "StateLoadRemoteConfig"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    QuarloLogQueue::RefreshQueueSizeFromRemoteConfig([](std::string_view key, int64_t fallback) {
        // The provider is looked up at the time of the call, and the key is copied into a string
        // because a string view need not be null-terminated.
        return QO::C().RemoteConfigProvider().GetLong(std::string(key), fallback);
    });
    // Not owned by this component: the timer runs past the start scene's
    // load, until the end step cancels it.
    engine::Forget(QuarloBugReportController::Instance().CreateReportTimer(
                       LOGIN_REPORT_ID, LOGIN_REPORT_ID, LOGIN_REPORT_MESSAGE, LOGIN_REPORT_MESSAGE,
                       LOGIN_REPORT_MESSAGE,
                       [machine = engine::Ref<BootstrapperManager>(this)] {
                           // The reference tests as null once the machine is gone, so a timer that
                           // fires after the start scene has been left does nothing.
                           if (machine != nullptr)
                               machine->OnLoginTimeOut();
                       }),
                   "BootstrapperManager.LoginReportTimer");
    QO::C().Analytics().SendEvent(_eventLoginStart, false);
    co_return true;
}

engine::Task<bool> BootstrapperManager::StateLogin() {
    std::string self = "StateLogin";
    // The login comes after everything its request and reports rely on: the report timer, the
    // analytics configuration, the REST client with its timeouts, and tracking.
    std::vector<std::string> dependencies{"StateStartLoginReportTimer",
                                          "StateUpdateAnalyticsConfig", "StateRestClientSetup",
                                          "StateSetupEndpointCustomTimeouts", "StateTrackingSetup"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    const QuarloConfig* config = QO::Config();
    // Without configuration, or with automatic login switched off, the state succeeds with no user
    // signed in. Later code must therefore not take a finished StateLogin as proof of a user.
    if (config == nullptr || !config->Game().AutoLoginInBootstrapper())
        co_return true;
    QuarloPlatformUserController& users = QuarloStartupWiring::User();
    if (engine::OfflineMode::IsOn()) {
        co_return SignInOffline(users);
    }
    bool judgement = true;
    // A user already signed in needs no request: that is a success, not a
    // missing answer.
    if (QO::M().User() == nullptr) {
        // The state's result comes from judging the answer, not from signedIn. An answer that
        // carries the maintenance key fails the state even if the sign-in itself was reported as
        // successful.
        auto [signedIn, answer] = co_await users.AttemptLoginMultipleTimes(3);
        if (signedIn)
            SendAnalytics("Login:Is_successful");
        judgement = LoginResponseValidation(answer);
    }
    QuarloPlatformUserSetup::ClearUserOnReload();
    co_return judgement;
}

// Gives the rest of the client a signed-in user without a request. A user already present is kept
// as is; otherwise one is made from the offline user hook. An unset hook and a hook without a user
// are treated alike: the method returns false, and with it StateLogin.
bool BootstrapperManager::SignInOffline(QuarloPlatformUserController& users) {
    if (QO::M().User() == nullptr) {
        const std::optional<QuarloStartupWiring::OfflineUserData> user =
            QuarloStartupWiring::OfflineUser ? QuarloStartupWiring::OfflineUser() : std::nullopt;
        if (!user) {
            QuarloLogger::Error("Offline: no user to sign in");
            return false;
        }
        // The login answer's player block, as the server would give it.
        engine::Json player = engine::Json::object();
        player["uId"] = user->UserId;
        player["nie"] = user->NickName;
        player["cBe"] = user->Coins;
        player["lel"] = user->Level;
        // The player block is wrapped under "plr" in a shared JSON node, so the user controller
        // receives a successful Response of the same type that LoginResponseValidation reads after
        // a real request. The short keys are part of that format and must match it exactly.
        auto answer = std::make_shared<engine::Json>(engine::Json::object());
        (*answer)["plr"] = std::move(player);
        users.SignInWithoutRequest(Response(ResponseStatus::Success, std::move(answer)));
        // No server keeps an offline player's statistics: they start empty,
        // as a new player's do, and the matches played offline count there.
        if (QuarloPlatformUserModel* model = QO::M().User(); model != nullptr && !model->Stats())
            model->SetStats(UserStatsModel(0, 0, 0, 0, 0));
        QuarloLogger::Debug("Offline: signed in as the mock user " + std::to_string(user->UserId));
    }
    QuarloPlatformUserSetup::ClearUserOnReload();
    return true;
}

// Sorts a login answer into three cases. Maintenance returns false with neither popup nor failure
// event, success returns true, and the rest, including no answer at all, offers a retry and
// returns false.
bool BootstrapperManager::LoginResponseValidation(const std::optional<Response>& response) {
    // Maintenance is tested before the status, so an answer with status Success that holds the
    // maintenance key still counts as not logged in. The null and object checks come first because
    // contains is meant for an object.
    if (response && response->JsonNode() != nullptr && response->JsonNode()->is_object() &&
        response->JsonNode()->contains(LOGIN_MAINTENANCE_KEY))
        return false;
    if (response && response->ResponseStatus() == ResponseStatus::Success)
        return true;
    // The popup manager may not exist. The failure is then still sent to analytics, but no retry
    // is offered.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        // The popup can outlast the machine, so the retry holds a reference that is checked for
        // null before use. It runs through RunState under the registered name, which keeps the
        // second attempt a state of the machine and not a loose call.
        popups->ShowLoginFailedPopup(response, [machine = engine::Ref<BootstrapperManager>(this)] {
            if (machine == nullptr)
                return;
            engine::Forget(
                machine->RunState([m = machine.Get()] { return m->StateLogin(); }, "StateLogin"),
                "BootstrapperManager.RetryLogin");
        });
    }
    SendAnalytics("Login:Has_failed");
    return false;
}

engine::Task<bool> BootstrapperManager::RegisterUserIdWithAttribution() {
    std::string self = "RegisterUserIdWithAttribution";
    // The callback below tracks its event through Pellix, so Pellix must be initialised before a
    // login can trigger it.
    std::vector<std::string> dependencies{"StateInitializePellixVarnet"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    // Outlives this machine (the start scene's load ends it before a late
    // login); each start-up renews it, so a reload before its login leaves
    // one.
    engine::WorldScoped<LoginActionRegistration, BootstrapperManager>::GetOrCreate().RegisterOnce(
        [](const Response&) {
            // The user is read when the login completes, not at registration, when there may be
            // none yet. The callback captures nothing and so does not depend on this machine.
            // Without a user model the event carries the id 0.
            QuarloPlatformUserModel* user = QO::M().User();
            const int64_t userId = user != nullptr ? user->GetID() : 0;
            QO::C().Pellix().TrackCustomEvent("tkw_post_login",
                                              engine::Json{{"tarnwick_user_id", userId}});
        },
        QuarloUserController::DEFAULT_PRIORITY);
    co_return true;
}

void BootstrapperManager::StateAvatarSetup() {
    const QuarloConfig* config = QO::Config();
    // Other avatar systems need nothing from this state. For the flat one, a controller already
    // held is kept on a reload.
    if (config == nullptr || config->Game().AvatarSystem() != AvatarSystem::Flat)
        return;
    if (QO::C().FlatAvatar() == nullptr)
        QO::C().HoldFlatAvatar(std::make_shared<QuarloFlatAvatarController>());
}

void BootstrapperManager::StateImsSetup() {
    QO::C().IMS().Initialize();
}

engine::Task<bool> BootstrapperManager::StatePurchasingSetup() {
    std::string self = "StatePurchasingSetup";
    // In-app messaging is initialised first, because the purchasing controller's update below
    // takes in-app-message data, even though none is passed yet.
    std::vector<std::string> dependencies{"StateImsSetup"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    QuarloPlatformPurchasingController& purchasing = QO::C().Purchasing();
    // Without in-app-message data this only prepares the purchaser.
    engine::Forget(purchasing.UpdateData(engine::Json()), "QuarloPurchasingController.UpdateData");
    // The update above is not awaited, so it may still be running when this state completes.
    // States that depend on purchasing can count on it having been started, not finished.
    purchasing.InitializePurchaseFailureReporting();
    co_return true;
}

engine::Task<bool> BootstrapperManager::StateSetupPellixPurchaseEvents() {
    std::string self = "StateSetupPellixPurchaseEvents";
    // The purchasing controller must be set up and the analytics configuration loaded before
    // Pellix begins to follow purchases.
    std::vector<std::string> dependencies{"StatePurchasingSetup", "StateUpdateAnalyticsConfig"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    QO::C().Pellix().SubscribeToPurchaseEvents();
    co_return true;
}

void BootstrapperManager::StateAdsSetup() {
    QO::C().Pellix().InitAds();
}

CraftingSetupSeam::ControllerType BootstrapperManager::ConvertCraftingControllerType(
    CraftingControllerType type) {
    // Anything other than Evergreen becomes Social, so a value added to the configuration's type
    // would also land there until it is mapped here.
    return type == CraftingControllerType::Evergreen ? CraftingSetupSeam::ControllerType::Evergreen
                                                     : CraftingSetupSeam::ControllerType::Social;
}

// Keeps a single handler on the balance event, however often it is called. Both an unset accessor
// and a null event are accepted and leave the stored subscription unchanged.
void BootstrapperManager::SubscribeCraftingTokenUpdate() {
    if (!CraftingSetupSeam::OnTokenBalanceUpdated)
        return;
    engine::Event<>* event = CraftingSetupSeam::OnTokenBalanceUpdated();
    if (event == nullptr)
        return;
    // The stored pointer is compared but never dereferenced. When the event is a different one,
    // the old subscription is not removed, because the object it belonged to may no longer exist.
    if (event == s_craftingBalanceEvent)
        event->Remove(s_craftingBalanceSubscription);
    s_craftingBalanceEvent = event;
    // The handler captures nothing, so it stays valid after this machine has ended.
    s_craftingBalanceSubscription = event->Add([] { OnCraftingTokenBalanceUpdated(); });
}

// The event carries no amount, so the current balance is fetched from the seam and copied into the
// user model. An update that arrives before a user exists is dropped.
void BootstrapperManager::OnCraftingTokenBalanceUpdated() {
    QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr || !CraftingSetupSeam::CraftingBalance)
        return;
    const CraftingSetupSeam::Balance balance = CraftingSetupSeam::CraftingBalance();
    user->SetBalance(balance.Type, balance.Amount);
}

void BootstrapperManager::StateCraftingSetup() {
    const QuarloConfig* config = QO::Config();
    const CraftingControllerType configured = config != nullptr
                                                  ? config->Game().CraftingControllerType()
                                                  : CraftingControllerType::Evergreen;
    if (!CraftingSetupSeam::IsSet())
        return;
    // The model is reset on each start-up, also when the controller from an earlier one is kept.
    CraftingSetupSeam::ResetModel();
    // Subscribing before the check covers a reload, where the controller already exists and the
    // method returns just below.
    SubscribeCraftingTokenUpdate();
    if (CraftingSetupSeam::ControllerExists())
        return;
    CraftingSetupSeam::Initialize(ConvertCraftingControllerType(configured),
                                  QuarloAdapter::Instance(), QO::C().Haptics(),
                                  QO::C().Env().GetServerHost("Crafting"));
    // Initialisation may have brought the event into being or put another in its place, so the
    // subscription is made again. If it is still the same event, the earlier handler is replaced
    // and a balance change is not handled twice.
    SubscribeCraftingTokenUpdate();
}

engine::Task<bool> BootstrapperManager::StateIncrementalOffersSetup() {
    std::string self = "StateIncrementalOffersSetup";
    std::vector<std::string> dependencies{"StatePurchasingSetup"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    // The controller is made once; a second offers adapter would follow the
    // purchase events too and end an offer's step twice, so it is made only
    // with the controller and kept as long as the controller is.
    if (!IncrementalOffersController::IsInitialized()) {
        QuarloAdapter& adapter = QuarloAdapter::Instance();
        // The adapter is owned by the world scope and not by this machine, so the pointers handed
        // to the controller stay valid after the start scene is gone.
        IncrementalOffersAdapter& offers =
            engine::WorldScoped<IncrementalOffersAdapter>::GetOrCreate(
                [] { return std::make_unique<IncrementalOffersAdapter>(nullptr, nullptr); });
        // The platform adapter fills five of the seven roles and the offers adapter two. The
        // arguments are told apart by position, so their order must follow the controller's
        // parameters.
        IncrementalOffersController::Initialize(&adapter, &adapter, &offers, &adapter, &offers,
                                                &adapter, &adapter);
    }
    co_return true;
}

engine::Task<bool> BootstrapperManager::StateEndlessOffersSetup() {
    std::string self = "StateEndlessOffersSetup";
    // Purchasing is set up before the endless offers controller receives the platform adapter,
    // which serves it in all four of its roles.
    std::vector<std::string> dependencies{"StatePurchasingSetup"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    QuarloAdapter& adapter = QuarloAdapter::Instance();
    EndlessOffersController::Initialize(&adapter, &adapter, &adapter, &adapter);
    co_return true;
}

engine::Task<bool> BootstrapperManager::StateBonusesSetup() {
    std::string self = "StateBonusesSetup";
    // Waits until the notifications state has held its controller, or has failed and reported
    // that, before the bonuses are initialised.
    std::vector<std::string> dependencies{"StateNotificationsSetup"};
    co_await AwaitStateDependencies(std::move(self), std::move(dependencies));
    // Claims made straight on the controller credit through the platform too.
    QuarloBonusController& bonus = QO::C().Bonus();
    // The adapters and the host are set before Init, so that the controller has both if it needs
    // them while initialising. The platform adapter serves in two roles.
    bonus.SetGameAdapters(&QuarloAdapter::Instance(), &QuarloAdapter::Instance());
    bonus.SetHost(&QuarloBonusHost::Instance());
    bonus.Init();
    co_return true;
}

void BootstrapperManager::StateLobbySetup() {
    // The lobby fills this seam from outside. If it has not done so, the state completes without
    // doing anything.
    if (LobbySetupSeam::Initialize)
        LobbySetupSeam::Initialize(QuarloAdapter::Instance());
}
