/*
 * Brings up the battle pass in three awaited steps: make the module's controller if there is none,
 * ask whether its content is held, then load the pass. Each step runs only when the one before it
 * succeeded, and a failed one ends the chain quietly, with no result for the caller. The
 * controller is looked up anew in each step instead of being handed along.
 */
#include "gondel/lobby/root/GondelBattlePassController.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/core/WorldScoped.h"
#include "gondel/lobby/root/GondelBattlePassNotificationController.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

GondelBattlePassController& GondelBattlePassController::Instance() {
    return engine::WorldScoped<GondelBattlePassController>::GetOrCreate();
}

engine::Task<void> GondelBattlePassController::Initialize() {
    // A second call finds the controller and goes straight to the content check, so Initialize can
    // be awaited again to refresh the pass.
    if (QuarloBattlePassController::Instance() == nullptr) {
        QuarloAdapter& adapter = QuarloAdapter::Instance();
        QuarloEnvController& env = QO::C().Env();
        QuarloBattlePassController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter,
                                               &adapter, &adapter, &QO::C().Haptics(), false,
                                               env.GetServerHost(BATTLE_PASS_SERVER_NAME),
                                               env.GetServerHost(LOGIN_SERVER_NAME));
    }
    co_await CheckBattlePassUnlocked();
}

engine::Task<void> GondelBattlePassController::CheckBattlePassUnlocked() {
    QuarloBattlePassController* battlePass = QuarloBattlePassController::Instance();
    if (battlePass == nullptr)
        co_return;
    const bool held = co_await battlePass->GetContentContainers();
    if (held)
        co_await InitializeBattlePass();
}

// Looks the controller up itself because it is public and static, and so can be called without the
// check before it.
engine::Task<void> GondelBattlePassController::InitializeBattlePass() {
    QuarloBattlePassController* battlePass = QuarloBattlePassController::Instance();
    if (battlePass == nullptr)
        co_return;
    const bool loaded = co_await battlePass->InitBattlePass();
    // The model is asked only after a successful load, and reminders are set only on the first
    // load of a plan, so later loads do not schedule them again.
    if (loaded && BattlePassModel::Instance().FirstTimeCurrentPlanInit())
        GondelBattlePassNotificationController::SetUpBattlePassNotifications();
}
