#include "platform/startup/QuarloStartupWiring.h"

#include "platform/app/QuarloPlatformUserSetup.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "ui/QuarloPopupsManager.h"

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
    return users;
}
