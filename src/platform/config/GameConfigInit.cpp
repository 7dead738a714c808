#include "platform/config/GameConfigInit.h"

#include "device/Services.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/config/QuarloConfigManager.h"

void GameConfigInit::Created() {
    engine::ResetWithWorld<GameConfigInit>([] { _initialized = false; });
    if (_initialized)
        return;
    _initialized = true;
    engine::Forget(QuarloConfigManager::LoadGameConfig(true), "GameConfigInit.LoadGameConfig");
    engine::Forget(InitDebugPanelInOneFrame(), "GameConfigInit.InitDebugPanelInOneFrame");
}

engine::Task<void> GameConfigInit::InitDebugPanelInOneFrame() {
    co_await engine::NextFrame();
    co_await QuarloConfigManager::QuarloConfigLoaded();
    const auto panel = device::Services::Current().DebugPanel;
    const auto* config = QuarloConfigManager::QuarloConfig();
    if (panel && panel->IsAvailable() && config != nullptr)
        panel->Initialize(config->game.debugPanelApiKey);
}
