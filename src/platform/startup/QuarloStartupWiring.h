#pragma once

class QuarloPlatformUserController;

// What the start-up hands the lower rooms before its first state: the
// socket's view of the current environment, the socket command manager's
// bug reporter, and the platform user controller, made on first use with
// the current environment's hosts and showing the maintenance popup.
//
// Main thread only.
class QuarloStartupWiring {
public:
    QuarloStartupWiring() = delete;

    // Sets QuarloSocketSettings::Current (the current environment's socket
    // details; none without an environment or a socket host) and
    // QuarloSocketServerCommandManager::BugReporter
    // (QuarloBugReportController::TryReportIssue). Repeatable.
    static void Install();

    // The platform user controller (QO.C.User), first made with the hosts of
    // the servers "User" and "REST_JAVA", game.StoreID (-1 without a
    // configuration) and envs.FetchUserProfileStatsFromJava; its maintenance
    // answer opens the popups manager's maintenance popup.
    static QuarloPlatformUserController& User();
};
