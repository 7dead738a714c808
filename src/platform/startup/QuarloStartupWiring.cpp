#include "platform/startup/QuarloStartupWiring.h"

#include "device/Services.h"
#include "engine/core/WorldScoped.h"
#include "engine/net/OfflineMode.h"
#include "lobby/model/LobbyController.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/analytics/QuarloTrackingManager.h"
#include "platform/app/QuarloPlatformUserSetup.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/social/QuarloSocialController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/startup/LobbySetupSeam.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloStateController.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// The one subscription per world that keeps the reports and the remote
// settings on the environment.
struct EnvFollower {
    engine::ScopedSubscription subscription;
};

// Both remote-settings services read their document from the current
// environment's content host; without one they keep their cached values.
void PointRemoteSettingsAtContentHost() {
    const std::optional<std::string> cdn = QO::C().Env().GetServerHost("CDN");
    std::string url;
    if (cdn && !cdn->empty())
        url = (cdn->ends_with('/') ? *cdn : *cdn + "/") + QuarloStartupWiring::REMOTE_SETTINGS_FILE;
    device::Services& device = device::Services::Current();
    device.AppSettings->SetDocumentUrl(url);
    device.Cloud->SetDocumentUrl(url);
}

void FollowEnvironment() {
    QuarloBugReportController::Instance().SetReportHost(QO::C().Env().GetServerHost("REST_PHP"));
    PointRemoteSettingsAtContentHost();
}

}  // namespace

void QuarloStartupWiring::Install() {
    // The lobby shows its own popups through the platform adapter.
    LobbySetupSeam::Initialize = [](QuarloAdapter& adapter) {
        LobbyController::Initialize(&adapter);
    };
    QuarloSocketSettings::Current = []() -> std::optional<QuarloSocketSettings> {
        // An offline run has no game server to connect to.
        if (engine::OfflineMode::IsOn())
            return std::nullopt;
        const ServerEnvironment* env = QO::C().Env().CurrentEnv();
        if (env == nullptr || env->SocketServer().Host().empty())
            return std::nullopt;
        const SocketServerDetails& details = env->SocketServer();
        QuarloSocketSettings settings;
        settings.host = details.Host();
        settings.port = details.Port();
        settings.connectionKeepAliveInterval = details.ConnectionKeepAliveInterval();
        settings.disconnectThreshold = details.DisconnectThreshold();
        settings.reconnectionAttemptsThreshold = details.ReconnectionAttemptsThreshold();
        settings.reconnectInterval = details.ReconnectInterval();
        settings.gameQueueLockTime = details.GameQueueLockTime();
        return settings;
    };
    // Bug reports go to the current environment's "REST_PHP" host and the
    // remote settings come from its content host; both follow a change of
    // environment.
    FollowEnvironment();
    engine::WorldScoped<EnvFollower>::GetOrCreate([] {
        auto follower = std::make_unique<EnvFollower>();
        follower->subscription = QO::C().Env().OnEnvChange.AddScoped([] { FollowEnvironment(); });
        return follower;
    });
    // What a report says of the app, the player and the device; its timers
    // read remote settings.
    QuarloBugReportController& reports = QuarloBugReportController::Instance();
    reports.SetRemoteConfigReader([](std::string_view key, int64_t fallback) {
        return QO::C().RemoteConfigProvider().GetLong(std::string(key), fallback);
    });
    reports.SetVersionCode(QO::M().VersionCode());
    const QuarloConfig* config = QO::Config();
    reports.SetStoreId(config != nullptr ? config->Game().StoreID() : 0);
    reports.SetUserSource([]() -> std::optional<QuarloBugReportController::UserData> {
        const QuarloPlatformUserModel* user = QO::M().User();
        if (user == nullptr)
            return std::nullopt;
        return QuarloBugReportController::UserData{user->GetID(), user->GetLevel(),
                                                   user->UvsLevel()};
    });
    reports.SetDeviceIdSource([]() -> std::optional<std::string> {
        const std::string& id = QuarloStateController::Instance().GetDeviceId();
        if (id.empty())
            return std::nullopt;
        return id;
    });
    QuarloSocketServerCommandManager::BugReporter =
        [](const std::string& title, const std::string& message, const std::string& description) {
            QuarloBugReportController::Instance().TryReportIssue(title, message, description);
        };
    // Every login hook of the start-up finds the user controller in place.
    QuarloPlatformUserController& users = User();
    // The social controller, made once per run with its managers: its
    // start-up logins run before every start-up login, which carries the
    // Google, Apple and Facebook links it verified.
    QO::C().Get<QuarloSocialController>();
    QuarloSocialController::AttachTo(users);
}

QuarloPlatformUserController& QuarloStartupWiring::User() {
    if (QuarloPlatformUserController* users = QuarloPlatformUserController::PlatformInstance())
        return *users;
    const QuarloConfig* config = QO::Config();
    QuarloEnvController& env = QO::C().Env();
    QuarloPlatformUserController& users = QuarloPlatformUserSetup::Initialize(
        env.GetServerHost("User"), config != nullptr ? config->Game().StoreID() : -1,
        env.GetServerHost("REST_JAVA"),
        config != nullptr && config->Envs().FetchUserProfileStatsFromJava());
    users.OnShowMaintenancePopup.Add([](const Response& response) {
        if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
            popups->ShowMaintenancePopup(response);
    });
    // What the login carries of the services set up later: asked at each
    // login, so a service that is not up yet gives its default.
    QuarloPlatformUserController::LoginSources& sources = users.Sources();
    sources.TrackingStatus = [] { return QO::C().Tracking().GetAppTrackingTransparency(); };
    QuarloPellixVarnetController::FillLoginSources(sources);
    return users;
}
