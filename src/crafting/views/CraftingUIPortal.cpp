/*
 * Runs the 2D village screen's entry and leave as tasks that are started and not awaited. Enter
 * and Leave set the showing flag before their task starts, so ToggleElementsIfNeeded goes by the
 * latest call even while animation steps still run. The subscription made in Enabled leads to that
 * same toggle and lasts until Disabled.
 */
#include "crafting/views/CraftingUIPortal.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/views/CraftingVillageUI.h"
#include "engine/tasks/Forget.h"

namespace {

constexpr const char* TASK_NAME = "CraftingUIPortal";

}  // namespace

void CraftingUIPortal::Enter() {
    SetShowingCrafting(true);
    engine::Forget(Run(&CraftingUIPortal::EnterTask, this), TASK_NAME);
}

void CraftingUIPortal::Leave() {
    SetShowingCrafting(false);
    engine::Forget(Run(&CraftingUIPortal::LeaveTask, this), TASK_NAME);
}

engine::Task<void> CraftingUIPortal::EnterTask() {
    const engine::Task<bool> steps = EnterSteps();
    if (!co_await steps)
        co_return;
    // Raised before the toggle, so the event goes out before this entry makes the elements
    // visible.
    NotifyEndEnterAnimation();
    if (auto* screen = dynamic_cast<CraftingVillageUI*>(VillageUI()))
        screen->ToggleElements(true, false);
    if (QuarloCraftingController* controller = Controller())
        engine::Forget(controller->CheckJackpotAndTierCompleted(true), TASK_NAME);
}

engine::Task<void> CraftingUIPortal::LeaveTask() {
    const engine::Task<void> steps = LeaveSteps();
    co_await steps;
    NotifyEndLeaveAnimation();
}

void CraftingUIPortal::ToggleElementsIfNeeded() {
    if (!ShowingCrafting())
        return;
    if (auto* screen = dynamic_cast<CraftingVillageUI*>(VillageUI()))
        screen->ToggleElements(true, false);
}

void CraftingUIPortal::Enabled() {
    // Dropped first, so without a 2D screen no handler from an earlier enabling stays behind.
    m_villageInstantiated.Reset();
    if (auto* screen = dynamic_cast<CraftingVillageUI*>(VillageUI()))
        m_villageInstantiated = screen->OnToggledElementsAfterVillageInstantiated.AddScoped(
            [this] { ToggleElementsIfNeeded(); });
}

void CraftingUIPortal::Disabled() {
    m_villageInstantiated.Reset();
}
