#pragma once

#include "engine/tasks/Task.h"

// Starts the battle pass for this game: makes the module's controller once
// (the platform adapter in every role, the platform haptics, REST comms on
// the hosts "REST_JAVA" and "REST_PHP"), then loads the pass's content
// container and, when it is held, the plan and progress; the first load of
// a plan on this device schedules the pass's reminders.
//
//   co_await GondelBattlePassController::Instance().Initialize();
//
// One per world, made on first use; it keeps nothing. Main thread only.
class GondelBattlePassController {
public:
    static constexpr const char* BATTLE_PASS_SERVER_NAME = "REST_JAVA";
    static constexpr const char* LOGIN_SERVER_NAME = "REST_PHP";

    static GondelBattlePassController& Instance();

    engine::Task<void> Initialize();
    engine::Task<void> CheckBattlePassUnlocked();
    static engine::Task<void> InitializeBattlePass();
};
