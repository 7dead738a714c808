/*
 * Turns touches off while a click may finish the tier: the click starts a coroutine that stops the
 * blockers' raycasts and then waits on a completion source. The controller's build and tier events
 * finish that source, after which the coroutine turns raycasts on again. Enabling subscribes at
 * once or polls until a controller exists, and both paths end in Hook. Disabling cancels the poll
 * and the running block through separate token sources.
 */
#include "crafting/views/LobbyCraftingTableViewBlocker.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr const char* TASK_NAME = "LobbyCraftingTableViewBlocker";

}  // namespace

void LobbyCraftingTableViewBlocker::Enabled() {
    if (QuarloCraftingController::Instance() != nullptr) {
        Hook();
        return;
    }
    m_controllerWait = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(
        Run(&LobbyCraftingTableViewBlocker::FollowController, this, m_controllerWait->Token()),
        TASK_NAME);
}

void LobbyCraftingTableViewBlocker::Disabled() {
    if (m_controllerWait)
        m_controllerWait->Cancel();
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->OnStructureClicked.Remove(
            this, &LobbyCraftingTableViewBlocker::BlockIfAboutToFinishTier);
    if (_toggleCancel)
        _toggleCancel->Cancel();
}

engine::Task<void> LobbyCraftingTableViewBlocker::FollowController(
    engine::CancellationToken token) {
    while (QuarloCraftingController::Instance() == nullptr) {
        const engine::Task<void> wait = engine::DelayFrames(WAIT_FRAMES);
        co_await wait;
        // Checked after the wait, since the component may have been disabled during those frames;
        // going on to Hook would subscribe a disabled view.
        if (token.IsCancellationRequested())
            co_return;
    }
    Hook();
}

void LobbyCraftingTableViewBlocker::Hook() {
    QuarloCraftingController::Instance()->OnStructureClicked.Add(
        this, &LobbyCraftingTableViewBlocker::BlockIfAboutToFinishTier);
}

void LobbyCraftingTableViewBlocker::BlockIfAboutToFinishTier(int32_t) {
    engine::Forget(Run(&LobbyCraftingTableViewBlocker::BlockBody, this), TASK_NAME);
}

engine::Task<void> LobbyCraftingTableViewBlocker::BlockBody() {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    // At 10 of 12 steps 2 are left and the click passes without a block; at 11 of 12 only 1 is
    // left and the block starts.
    if (!model.Tier || controller == nullptr ||
        model.Tier->ProgressMax() - model.Tier->Progress() >= 2)
        co_return;
    ToggleInteractable(false);
    // Shared by both handlers, so whichever fires first ends the wait; with TrySetResult a later
    // call changes nothing.
    auto done = std::make_shared<engine::TaskCompletionSource<void>>();
    _toggleCancel = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken token = _toggleCancel->Token();
    // One-shot handlers: each goes at its first call. Held by this body, so
    // a block that ends any other way leaves nothing subscribed.
    auto built = std::make_shared<engine::ScopedSubscription>();
    auto completed = std::make_shared<engine::ScopedSubscription>();
    *built = controller->OnStructureBuilt.AddScoped(
        [done, weak = std::weak_ptr<engine::ScopedSubscription>(built)](
            std::shared_ptr<CraftingBuildResponseModel> reply) {
            // The handler reaches its own subscription through a weak pointer: a strong one would
            // make the subscription and its callback keep each other alive.
            if (std::shared_ptr<engine::ScopedSubscription> held = weak.lock())
                held->Reset();
            // Only an absent reply ends the block here; after a successful build the wait goes on
            // for the tier event.
            if (reply == nullptr)
                done->TrySetResult();
        });
    *completed = controller->OnTierCompleted.AddScoped(
        [done, weak = std::weak_ptr<engine::ScopedSubscription>(completed)] {
            if (std::shared_ptr<engine::ScopedSubscription> held = weak.lock())
                held->Reset();
            done->TrySetResult();
        });
    const engine::Task<void> wait = engine::WithCancellation(done->Task(), token);
    co_await wait;
    // A handler that has not fired is still subscribed at this point.
    built->Reset();
    completed->Reset();
    ToggleInteractable(true);
}

void LobbyCraftingTableViewBlocker::ToggleInteractable(bool interactable) {
    for (const engine::Ref<engine::CanvasGroup>& blocker : blockers)
        if (blocker)
            blocker->SetBlocksRaycasts(interactable);
}
