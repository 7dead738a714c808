/*
 * Plays a lobby item's transition triggers as the village is entered and left. Start launches a
 * background wait and puts the item in its lobby state without waiting for it. The wait goes in a
 * fixed order, controller, placed village, then portal, and hooks the two portal events at the
 * end. Polling is used where there is no object yet to subscribe to, while the village is awaited
 * through the controller's event. A shared cancellation source lets destruction end the polling
 * stages.
 */
#include "crafting/views/CraftingLobbyViewToggler.h"

#include <memory>

#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "lobby/ICraftingUIPortal.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Checks every WAIT_FRAMES frames until found() holds; false when token was
// cancelled first.
engine::Task<bool> PollEvery(int32_t frames, bool (*found)(), engine::CancellationToken token) {
    // Tests before waiting, so something that already exists costs no frames. With 10 frames per
    // check, an object that appears at frame 23 is noticed at frame 30.
    while (!found()) {
        if (token.IsCancellationRequested())
            co_return false;
        const engine::Task<void> wait = engine::DelayFrames(frames);
        co_await wait;
    }
    // The token is read once more because the condition may have come true during the same wait in
    // which the cancel arrived; callers then stop instead of hooking events.
    co_return !token.IsCancellationRequested();
}

bool ControllerExists() {
    return QuarloCraftingController::Instance() != nullptr;
}

bool PortalExists() {
    return CraftingUIPortalSlot::Instance() != nullptr;
}

}  // namespace

void CraftingLobbyViewToggler::Start() {
    engine::Forget(SubscribeToCraftingUIEvents(), "CraftingLobbyViewToggler");
    OnBeginExitAnimation();
}

void CraftingLobbyViewToggler::Destroyed() {
    // Null if the toggler is destroyed before Start has run.
    if (subscribeCancel)
        subscribeCancel->Cancel();
    // Runs whether or not the wait got as far as adding the hooks. The portal is looked up again,
    // as it may have gone or never have come.
    if (ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance()) {
        portal->OnBeginEnterAnimation().Remove(this,
                                               &CraftingLobbyViewToggler::OnBeginEnterAnimation);
        portal->OnBeginLeaveAnimation().Remove(this,
                                               &CraftingLobbyViewToggler::OnBeginExitAnimation);
    }
}

engine::Task<void> CraftingLobbyViewToggler::SubscribeToCraftingUIEvents() {
    return Run(&CraftingLobbyViewToggler::SubscribeBody, this);
}

engine::Task<void> CraftingLobbyViewToggler::SubscribeBody() {
    subscribeCancel = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken token = subscribeCancel->Token();
    const engine::Task<bool> controller = PollEvery(WAIT_FRAMES, &ControllerExists, token);
    if (!co_await controller)
        co_return;
    // Looked up again because the poll reports just that a controller exists, not which one. A
    // village that is already placed skips the wait, since its event may have fired before this
    // point.
    QuarloCraftingController* crafting = QuarloCraftingController::Instance();
    if (crafting != nullptr && crafting->VillageInstance() == nullptr) {
        // The body is owned by the toggler: once it is destroyed the body
        // never resumes, and the subscription goes with its frame. The
        // completion is shared, since setting it resumes this body inline.
        auto placed = std::make_shared<engine::TaskCompletionSource<void>>();
        engine::ScopedSubscription subscription =
            crafting->OnVillageInstantiated.AddScoped([placed] { placed->TrySetResult(); });
        const engine::Task<void> village = placed->Task();
        co_await village;
        // The first placing is enough; later villages need no new hooks from this body.
        subscription.Reset();
    }
    const engine::Task<bool> portal = PollEvery(WAIT_FRAMES, &PortalExists, token);
    if (!co_await portal)
        co_return;
    ICraftingUIPortal* slot = CraftingUIPortalSlot::Instance();
    // The same object and method pairs are used in Destroyed to remove the hooks, so the two
    // places must change together.
    slot->OnBeginEnterAnimation().Add(this, &CraftingLobbyViewToggler::OnBeginEnterAnimation);
    slot->OnBeginLeaveAnimation().Add(this, &CraftingLobbyViewToggler::OnBeginExitAnimation);
}

void CraftingLobbyViewToggler::OnBeginEnterAnimation() {
    if (!transitionAnimator)
        return;
    // Clears the opposite trigger first, so a quick enter and leave does not keep both set. The
    // names are seen from the village: by default entering it sets "Exit", because the lobby item
    // goes away.
    transitionAnimator->ResetTrigger(exitCraftingTriggerName);
    transitionAnimator->SetTrigger(enterCraftingTriggerName);
    QuarloLogger::Info("CraftingLobbyViewToggler- Playing lobby ENTRY animation in - " +
                       GameObject().Name() + " game object");
}

void CraftingLobbyViewToggler::OnBeginExitAnimation() {
    if (!transitionAnimator)
        return;
    transitionAnimator->ResetTrigger(enterCraftingTriggerName);
    transitionAnimator->SetTrigger(exitCraftingTriggerName);
    QuarloLogger::Info("CraftingLobbyViewToggler- Playing lobby EXIT animation in - " +
                       GameObject().Name() + " game object");
}
