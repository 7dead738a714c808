/*
 * Shows and hides a dialogue panel together with the village transitions. Start chooses the mode
 * once: with a portal the panel is hidden and follows its events, without one it is shown straight
 * away. Both directions share one helper that plays a state and waits for its end. The order
 * around it differs, because the container has to be active while either animation plays.
 */
#include "crafting/views/CraftingPlanDialogueView.h"

#include <memory>

#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/MarkWhenDone.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr const char* TASK_NAME = "CraftingPlanDialogueView";

}  // namespace

void CraftingPlanDialogueView::Start() {
    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    if (portal == nullptr) {
        QuarloLogger::Debug(
            "Crafting UI Portal is null so the dialogue view will simply be shown and that's it.");
        engine::Forget(ShowDialogue(), TASK_NAME);
        return;
    }
    QuarloLogger::Debug(
        "Crafting dialogue will be shown when entering crafting and hidden when leaving.");
    // Hidden before the hooks are added, so the panel starts out of sight until an entry begins.
    if (dialogueContainer)
        dialogueContainer->SetActive(false);
    m_enterBegin = portal->OnBeginEnterAnimation().AddScoped([this] { OnBeginEnterAnimation(); });
    m_leaveBegin = portal->OnBeginLeaveAnimation().AddScoped([this] { OnBeginLeaveAnimation(); });
}

void CraftingPlanDialogueView::Destroyed() {
    m_enterBegin.Reset();
    m_leaveBegin.Reset();
}

void CraftingPlanDialogueView::OnBeginEnterAnimation() {
    engine::Forget(ShowDialogue(), TASK_NAME);
}

void CraftingPlanDialogueView::OnBeginLeaveAnimation() {
    engine::Forget(HideDialogue(), TASK_NAME);
}

engine::Task<void> CraftingPlanDialogueView::ShowDialogue() {
    return Run(&CraftingPlanDialogueView::Show, this);
}

engine::Task<void> CraftingPlanDialogueView::HideDialogue() {
    return Run(&CraftingPlanDialogueView::Hide, this);
}

engine::Task<void> CraftingPlanDialogueView::Show() {
    // Activated before playing: if the animator sits inside the container, it would otherwise be
    // inactive and PlayState would skip the animation.
    if (dialogueContainer)
        dialogueContainer->SetActive(true);
    const engine::Task<void> played = PlayState(showDialogueState);
    co_await played;
}

engine::Task<void> CraftingPlanDialogueView::Hide() {
    const engine::Task<void> played = PlayState(hideDialogueState);
    co_await played;
    // Comes after the wait so the hide animation can be seen. When PlayState has nothing to play,
    // the container goes off at once.
    if (dialogueContainer)
        dialogueContainer->SetActive(false);
}

// Takes the name by value, so the coroutine owns its copy and can move it into the routine.
engine::Task<void> CraftingPlanDialogueView::PlayState(std::string state) {
    engine::Animator* animator = dialogueAnimator.Get();
    if (animator == nullptr || state.empty() || !animator->IsActiveAndEnabled())
        co_return;
    // Shared by the routine that sets the flag and the wait that reads it, so it lives as long as
    // either needs it.
    auto done = std::make_shared<bool>(false);
    animator->StartRoutine(MarkWhenDone(
        AnimatorExtensions::PlaySingleState(dialogueAnimator, std::move(state), 0), done));
    const engine::Task<bool> finished = engine::WaitUntil([done] { return *done; });
    co_await finished;
}
