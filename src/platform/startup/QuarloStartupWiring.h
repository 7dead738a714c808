#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QuarloPlatformUserController;

// What the start-up hands the lower rooms before its first state: the
// socket's view of the current environment, the socket command manager's
// bug reporter, what bug reports say of the app, the player and the device,
// the remote-settings services' documents on the current environment's
// content host, and the platform user controller, so that every login hook
// of the start-up finds it (hooks set up before it wait for it, see
// LoginActionRegistration).
//
// Main thread only.
class QuarloStartupWiring {
public:
    // The remote-settings document's name on the content host ("CDN").
    static constexpr const char* REMOTE_SETTINGS_FILE = "remote-settings.json";

    QuarloStartupWiring() = delete;

    // Sets QuarloSocketSettings::Current (the current environment's socket
    // details; none without an environment or a socket host),
    // QuarloSocketServerCommandManager::BugReporter
    // (QuarloBugReportController::TryReportIssue), the bug reports' host
    // ("REST_PHP"), version code, store id (game.StoreID), user and device
    // id, the document address of both remote-settings services ("CDN" +
    // "/remote-settings.json"; host and address follow every change of
    // environment), makes the user controller (User()) and the social
    // controller (QO::C().Get<QuarloSocialController>()), whose managers'
    // data the logins carry and whose start-up logins run before each of
    // them. Repeatable.
    static void Install();

    // The platform user controller (QO.C.User), first made with the hosts of
    // the servers "User" and "REST_JAVA", game.StoreID (-1 without a
    // configuration) and envs.FetchUserProfileStatsFromJava; its maintenance
    // answer opens the popups manager's maintenance popup, and its logins
    // carry the tracking status (QO::C().Tracking()) and the publisher SDK's
    // ids (QuarloPellixVarnetController::FillLoginSources).
    static QuarloPlatformUserController& User();

    // Who an offline run signs in as, without a request.
    struct OfflineUserData {
        int64_t UserId = 0;
        std::string NickName;
        int64_t Coins = 0;
        int32_t Level = 0;
    };
    // Set by the app for an offline run (the table's mock user); StateLogin
    // of an offline run signs in whom it gives. The start-up room does not
    // know where that user is kept.
    static inline std::function<std::optional<OfflineUserData>()> OfflineUser;
};
