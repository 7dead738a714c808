/*
 * Runs entering and leaving the attack screen as detached tasks: each public call sets the showing
 * flag at once, then a task waits for the shared steps, does the attack's own part and raises the
 * end event. The portal created last is also kept in a static slot, through which other code can
 * reach it.
 */
#include "crafting/views/CraftingAttackUIPortal.h"

#include "crafting/controllers/QuarloCraftingSocialController.h"
#include "crafting/views/AttackVillageUI.h"
#include "crafting/views/BaseCraftingVillageUI.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/common/ActionUtilities.h"

namespace {

constexpr const char* TASK_NAME = "CraftingAttackUIPortal";

// Built on first use, so it doesn't depend on the order in which static objects of different files
// are set up.
engine::Ref<CraftingAttackUIPortal>& LastAttackPortal() {
    static engine::Ref<CraftingAttackUIPortal> portal;
    return portal;
}

}  // namespace

CraftingAttackUIPortal* CraftingAttackUIPortal::AttackInstance() {
    return LastAttackPortal().Get();
}

void CraftingAttackUIPortal::SetAttackInstance(CraftingAttackUIPortal* portal) {
    LastAttackPortal() = engine::Ref<CraftingAttackUIPortal>(portal);
}

void CraftingAttackUIPortal::Created() {
    // Registered, and its components looked up, before the loaded event is raised, so that a
    // listener can already reach this portal through AttackInstance.
    SetAttackInstance(this);
    baseCraftingVillageUI = GameObject().GetComponent<BaseCraftingVillageUI>();
    animator = GameObject().GetComponent<engine::Animator>();
    // Announced like any portal, but never kept as the lobby's.
    ActionUtilities::SafeInvoke(OnCraftingUIPortalLoaded());
}

void CraftingAttackUIPortal::Destroyed() {
    // Never registered, so nothing to leave.
}

void CraftingAttackUIPortal::Enter() {
    Enter(std::nullopt, 1);
}

void CraftingAttackUIPortal::Enter(std::optional<int64_t> userId, int32_t attackMultipleRewards) {
    // Set before the task is started, so that code run by the enter steps already sees the new
    // state.
    SetShowingCrafting(true);
    engine::Forget(Run(&CraftingAttackUIPortal::EnterTask, this, userId, attackMultipleRewards),
                   TASK_NAME);
}

void CraftingAttackUIPortal::Leave() {
    SetShowingCrafting(false);
    engine::Forget(Run(&CraftingAttackUIPortal::LeaveTask, this), TASK_NAME);
}

engine::Task<void> CraftingAttackUIPortal::EnterTask(std::optional<int64_t> userId,
                                                     int32_t attackMultipleRewards) {
    const engine::Task<bool> steps = EnterSteps();
    if (co_await steps) {
        // With a controller of another kind no village is opened, but the end event below is still
        // raised.
        if (auto* social = dynamic_cast<QuarloCraftingSocialController*>(Controller())) {
            const engine::Task<void> open = social->OpenAttack(userId, attackMultipleRewards);
            co_await open;
        }
    } else {
        // The wait was cancelled inside the newer transition's steps: the
        // end comes after that transition's beginning.
        const engine::Task<void> frame = engine::NextFrame();
        co_await frame;
    }
    // Raised whether the village came or not, and after a cancelled wait.
    NotifyEndEnterAnimation();
}

engine::Task<void> CraftingAttackUIPortal::LeaveTask() {
    // These steps hand back no result, unlike the enter steps, so the screen is closed however
    // their wait ended.
    const engine::Task<void> steps = LeaveSteps();
    co_await steps;
    // Resolved after the wait, since the screen may have been destroyed in the meantime.
    if (AttackVillageUI* screen = _attackVillageUI.Get()) {
        const engine::Task<void> close = screen->CloseAttack();
        co_await close;
    }
    NotifyEndLeaveAnimation();
}
