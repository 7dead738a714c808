#include "platform/startup/QuarloStartupWiring.h"

#include "engine/core/WorldScoped.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/app/QuarloPlatformUserSetup.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// The one subscription per world that keeps the reports on the environment.
struct ReportHostFollower {
    engine::ScopedSubscription subscription;
};

}  // namespace

void QuarloStartupWiring::Install() {
    QuarloSocketSettings::Current = []() -> std::optional<QuarloSocketSettings> {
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
    // Bug reports go to the current environment's "REST_PHP" host, and
    // follow a change of environment; their timers read remote settings.
    QuarloBugReportController& reports = QuarloBugReportController::Instance();
    QuarloEnvController& env = QO::C().Env();
    reports.SetReportHost(env.GetServerHost("REST_PHP"));
    engine::WorldScoped<ReportHostFollower>::GetOrCreate([&env] {
        auto follower = std::make_unique<ReportHostFollower>();
        follower->subscription = env.OnEnvChange.AddScoped([] {
            QuarloBugReportController::Instance().SetReportHost(
                QO::C().Env().GetServerHost("REST_PHP"));
        });
        return follower;
    });
    reports.SetRemoteConfigReader([](std::string_view key, int64_t fallback) {
        return QO::C().RemoteConfigProvider().GetLong(std::string(key), fallback);
    });
    QuarloSocketServerCommandManager::BugReporter =
        [](const std::string& title, const std::string& message, const std::string& description) {
            QuarloBugReportController::Instance().TryReportIssue(title, message, description);
        };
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
    // The experiments' scene component was made before any user controller.
    if (QuarloExperimentController* experiments = QO::C().Experiments())
        experiments->RegisterLoginReader();
    return users;
}
