/*
 * Uses a static flag, checked as each manager is created, to let a single platform object persist.
 */
#include "platform/startup/QuarloGlobalManager.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldScoped.h"
#include "platform/startup/DebugPanelExtraActions.h"
#include "platform/startup/SendLogPatternController.h"

void QuarloGlobalManager::Created() {
    engine::ResetWithWorld<QuarloGlobalManager>([] { created = false; });
    if (created) {
        // Returning here keeps a duplicate from being made persistent and from running the
        // development set-up again.
        engine::Destroy(&GameObject());
        return;
    }
    created = true;
    engine::SceneManager::DontDestroyOnLoad(&GameObject());
#ifdef GONDEL_DEV_TOOLS
    DebugPanelExtraActions::Init();
    SendLogPatternController::AddWithCornerAreas(GameObject());
#endif
}
