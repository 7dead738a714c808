/*
 * Brings analytics up at start-up and later adjusts its providers from a remote value.
 * InitializeAnalytics asks the SDK bridge for permission, runs its set-up under a time-out, adds
 * the app-settings provider if needed and only then releases the dispatcher's queue.
 * LoadRemoteConfigForAnalytics works on the providers registered by then, so it has to run after
 * them: it changes channels and removes providers but adds none. The two share no state of their
 * own; both act on the dispatcher behind QO::C().Analytics().
 */
#include "platform/analytics/QuarloPlatformAnalyticsManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <set>
#include <vector>

#include "device/Services.h"
#include "engine/data/Json.h"
#include "engine/tasks/WithTimeout.h"
#include "platform/analytics/AppSettingsAnalyticsProvider.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr const char* REMOTE_KEY = "QuarloAnalytics";

// The remote value as text; nullopt (without a line) when the service does
// not hold the key or no service is configured.
std::optional<std::string> RemoteValue() {
    if (QuarloPlatformAnalyticsManager::IsProvider(RemoteConfigProvider::APPSETTINGS)) {
        // The key differs by service: "QuarloAnalytics_Prod" here, plain "QuarloAnalytics" in the
        // cloud service.
        const std::string key = std::string(REMOTE_KEY) + "_Prod";
        auto& service = *device::Services::Current().AppSettings;
        const auto keys = service.Keys();
        // Looking for the key first keeps a missing value apart from a bad one: without the key
        // the caller returns quietly and leaves providers and channels as they are.
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return std::nullopt;
        return service.GetString(key, "");
    }
    if (QuarloPlatformAnalyticsManager::IsProvider(RemoteConfigProvider::CLOUD)) {
        auto& service = *device::Services::Current().Cloud;
        const auto keys = service.Keys();
        if (std::find(keys.begin(), keys.end(), REMOTE_KEY) == keys.end())
            return std::nullopt;
        return service.GetString(REMOTE_KEY, "{}");
    }
    QuarloLogger::Debug(
        "No valid analytics remote config provider found in GameConfig. Analytics will not fetch "
        "remote config.");
    return std::nullopt;
}

// Collects the text entries of "Channels" in order: ["Game", 5] gives just "Game", with a warning
// for the 5. A missing or malformed list gives no channels, and the caller still applies that
// empty result, so the provider stays registered but loses the channels it had.
std::vector<std::string> ChannelsOf(const engine::Json& element, const std::string& provider) {
    std::vector<std::string> channels;
    if (!element.contains("Channels"))
        return channels;
    const engine::Json& list = element["Channels"];
    if (!list.is_array()) {
        QuarloLogger::Warn("Analytics remote config: the channels of " + provider +
                           " are not an array; it keeps no channels.");
        return channels;
    }
    for (const auto& channel : list) {
        if (channel.is_string())
            channels.push_back(channel.get<std::string>());
        else
            QuarloLogger::Warn("Analytics remote config: a channel of " + provider +
                               " is not text and is skipped.");
    }
    return channels;
}

}  // namespace

bool QuarloPlatformAnalyticsManager::IsProvider(const std::string& providerName) {
    const QuarloConfig* config = QO::Config();
    if (config == nullptr)
        return false;
    return RemoteConfigProvider::IsSameProvider(
        providerName, config->Analytics().RemoteServiceForProviderConfig());
}

engine::Task<bool> QuarloPlatformAnalyticsManager::InitializeAnalytics() {
    const QuarloConfig* config = QO::Config();
    // Returning here or at the refusal below leaves the dispatcher uninitialised, so events go on
    // collecting in its queue up to the cap.
    if (config == nullptr || config->Analytics().Providers().empty()) {
        QuarloLogger::Debug("No analytics providers configured.");
        co_return true;
    }
    QuarloPellixVarnetController& pellix = QO::C().Pellix();
    // The answer depends on the consent flags stored by InitPellixVarnet; before they arrive, only
    // enforced attribution can make it true.
    if (!pellix.CanInitializeAnalytics()) {
        QuarloLogger::Debug("PellixVarnet can't initialize analytics.");
        co_return true;
    }
    const auto timeout = std::chrono::milliseconds(
        GeneralUtilities::ToMiliseconds(config->Analytics().AnalyticsTimeoutInSeconds()));

    bool timedOut = false;
    std::string failure;
    try {
        QuarloLogger::Debug("Initializing PellixVarnet analytics.");
        const bool inTime = co_await engine::WithTimeout(pellix.InitAnalytics(), timeout,
                                                         engine::TimeSource::Realtime);
        if (!inTime) {
            timedOut = true;
        } else {
            // Asked after InitAnalytics because the bridge answers false as long as its provider
            // does not exist, which would add the app-settings provider even where the SDK feeds
            // that service itself.
            if (!pellix.IsUsingAppSettingsAnalytics()) {
                QuarloLogger::Debug("Initializing app settings analytics.");
                for (const auto& entry : config->Analytics().Providers()) {
                    if (entry.name == AppSettingsAnalyticsProvider::PROVIDER_NAME) {
                        QO::C().Analytics().AddProvider(
                            std::make_shared<AppSettingsAnalyticsProvider>(entry.channels));
                        break;
                    }
                }
            }
            // Comes after the providers are added, since this call sends the queue at once and a
            // provider added later would miss those events.
            QO::C().Analytics().SetInitializedCompleted();
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (timedOut)
        QuarloLogger::Error("Took too long to initialize analytics. Moving on.");
    else if (!failure.empty())
        QuarloLogger::Debug("Analytics initialization failed.\n" + failure);

    // Sent directly through the SDK and not through the dispatcher, so it goes out even when the
    // set-up timed out or failed and the queue is still held.
    pellix.TrackCustomEvent("app_open");
    co_return true;
}

void QuarloPlatformAnalyticsManager::LoadRemoteConfigForAnalytics() {
    const std::optional<std::string> text = RemoteValue();
    if (!text)
        return;
    // With exceptions switched off, the parser reports bad text as a discarded value, which is
    // tested next.
    const engine::Json value = engine::Json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        QuarloLogger::Warn("Analytics remote config is not valid JSON and is ignored.");
        return;
    }
    if (!value.is_array()) {
        QuarloLogger::Warn("Analytics remote config is not an array and is ignored.");
        return;
    }

    QuarloPlatformAnalytics& dispatcher = QO::C().Analytics();
    std::set<std::string> kept;
    for (const auto& element : value) {
        if (!element.is_object() || !element.contains("Provider") ||
            !element["Provider"].is_string()) {
            QuarloLogger::Warn(
                "Analytics remote config: an element without a text Provider is "
                "skipped.");
            continue;
        }
        const std::string name = element["Provider"].get<std::string>();
        AnalyticsProvider* provider = dispatcher.GetProvider(name);
        if (provider == nullptr) {
            QuarloLogger::Warn("Analytics remote config: no provider " + name +
                               " is registered; it is skipped.");
            continue;
        }
        // Only names that match a registered provider get here. If two elements name the same
        // provider, the channels of the later one stand.
        kept.insert(name);
        provider->SetChannels(ChannelsOf(element, name));
    }

    // The names are copied first because RemoveProvider changes the list that is being walked.
    // With "PELLIX" and one other provider registered, a value naming just "PELLIX" removes the
    // other; an empty array removes both.
    std::vector<std::string> registered;
    for (const auto& provider : dispatcher.Providers())
        registered.push_back(provider->ProviderName());
    for (const auto& name : registered) {
        if (kept.count(name) == 0)
            dispatcher.RemoveProvider(name);
    }
    // The configuration is not null here: RemoteValue yields text only after IsProvider has found
    // one.
    QuarloLogger::Debug("Analytics remote config was loaded successfully from provider " +
                        QO::Config()->Analytics().RemoteServiceForProviderConfig());
}
