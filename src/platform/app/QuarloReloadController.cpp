/*
 * Checks the reason, then runs the reload as a detached task whose steps follow one another in
 * RunReload.
 */
#include "platform/app/QuarloReloadController.h"

#include "engine/tasks/Forget.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/scenes/QuarloSceneManager.h"

void QuarloReloadController::Reload(const std::string& reason) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(reason)) {
        QuarloLogger::Error("Cannot reload with empty parameter");
        return;
    }
    engine::Forget(RunReload(reason), "QuarloReloadController.Reload");
}

// The reason is taken by value: the coroutine uses it after the scene load, when the caller's
// string may be gone.
engine::Task<void> QuarloReloadController::RunReload(std::string reason) {
    OnBeforeReload.InvokeDirect();
    co_await QO::C().SceneManager().LoadSceneAsync(LOADER_SCENE, engine::LoadMode::Single);
    OnReload.InvokeDirect();
    m_lastReloadReason = reason;
    QuarloLogger::Info("App reloaded. Reason: " + reason);
}
