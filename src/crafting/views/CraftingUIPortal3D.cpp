/*
 * Opens the 3D village on entry and destroys it on leave, each in a task that is started and not
 * awaited. Since those tasks can overlap, Enter raises a counter that a waiting leave compares
 * before it clears anything away. ShowElements serves both, and also hides the elements at
 * creation.
 */
#include "crafting/views/CraftingUIPortal3D.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/views/CraftingVillageUI.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr const char* TASK_NAME = "CraftingUIPortal3D";

}  // namespace

void CraftingUIPortal3D::Created() {
    BaseCraftingUIPortal::Created();
    ShowElements(false);
}

void CraftingUIPortal3D::Enter() {
    SetShowingCrafting(true);
    ++m_entries;
    engine::Forget(Run(&CraftingUIPortal3D::EnterTask, this), TASK_NAME);
}

void CraftingUIPortal3D::Leave() {
    SetShowingCrafting(false);
    engine::Forget(Run(&CraftingUIPortal3D::LeaveTask, this), TASK_NAME);
}

void CraftingUIPortal3D::ShowElements(bool visible) {
    BaseCraftingVillageUI* screen = VillageUI();
    if (screen == nullptr) {
        QuarloLogger::Info("Village UI hasn't set, elements will keep showing");
        return;
    }
    if (auto* twoD = dynamic_cast<CraftingVillageUI*>(screen))
        twoD->ShowElements(visible);
}

engine::Task<void> CraftingUIPortal3D::EnterTask() {
    const engine::Task<bool> steps = EnterSteps();
    if (!co_await steps)
        co_return;
    ShowElements(true);
    if (QuarloCraftingController* controller = Controller()) {
        const engine::Task<engine::GameObject*> open = controller->OpenFeature(false, {});
        co_await open;
    }
    NotifyEndEnterAnimation();
    // Asked for again rather than kept from above, because the wait for OpenFeature lies between.
    if (QuarloCraftingController* controller = Controller())
        engine::Forget(controller->CheckJackpotAndTierCompleted(true), TASK_NAME);
}

engine::Task<void> CraftingUIPortal3D::LeaveTask() {
    // Read before the wait: with one entry made, a leave holds 1; an Enter during its steps makes
    // the counter 2, and the clean-up is skipped.
    const uint64_t entriesBefore = m_entries;
    const engine::Task<void> steps = LeaveSteps();
    co_await steps;
    // An entry made meanwhile owns the village now: leave it standing.
    if (m_entries == entriesBefore) {
        ShowElements(false);
        QuarloCraftingController* controller = Controller();
        // Without a controller or a placed village there is nothing to destroy, and the leave
        // still raises its end event.
        if (engine::GameObject* village = controller ? controller->VillageInstance() : nullptr)
            engine::Destroy(village);
    }
    NotifyEndLeaveAnimation();
}
