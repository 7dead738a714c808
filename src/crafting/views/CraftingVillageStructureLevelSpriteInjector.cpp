/*
 * Starts loading the content containers from Created, which returns without waiting. Inject
 * resumes when the load has ended, looks up the renderer and the picture, and sets one on the
 * other; each failure is logged and ends the task before the sprite is touched.
 */
#include "crafting/views/CraftingVillageStructureLevelSpriteInjector.h"

#include <memory>

#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/SpriteRenderer.h"
#include "platform/logging/QuarloLogger.h"

void CraftingVillageStructureLevelSpriteInjector::Created() {
    engine::Forget(InjectSprite(), "CraftingVillageStructureLevelSpriteInjector");
}

engine::Task<void> CraftingVillageStructureLevelSpriteInjector::InjectSprite() {
    return Run(&CraftingVillageStructureLevelSpriteInjector::Inject, this);
}

engine::Task<void> CraftingVillageStructureLevelSpriteInjector::Inject() {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    bool loaded = false;
    if (controller != nullptr) {
        engine::Task<bool> load = controller->LoadContentContainers();
        loaded = co_await load;
    }
    // Looked up again, since the controller may have gone or been replaced during the wait; the
    // earlier pointer must not be used here.
    controller = QuarloCraftingController::Instance();
    if (!loaded || controller == nullptr || !controller->CraftingContentContainer()) {
        QuarloLogger::Error(ERROR_LOAD_CONTAINER);
        co_return;
    }
    auto* renderer =
        GameObject().GetComponentInChildren<engine::SpriteRenderer>(engine::IncludeInactive::Yes);
    const std::shared_ptr<const engine::Sprite> sprite =
        controller->CraftingContentContainer()->GetStructureOverrideSprite(overrideSpriteIndex);
    // The renderer may sit on a hidden child, as the search includes inactive objects.
    if (renderer == nullptr || !sprite) {
        QuarloLogger::Warn(WARN_NOTHING_TO_INJECT);
        co_return;
    }
    renderer->SetSprite(sprite);
}
