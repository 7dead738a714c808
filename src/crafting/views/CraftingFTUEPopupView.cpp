/*
 * Runs the button press that ends the village tutorial: it waits for the controller's completion
 * call, closes the popup, then reports the end of the step. In a first session it also leaves a
 * listener on the portal's begin-leave event. That listener belongs to the world and calls a
 * static handler, so it needs nothing from the popup that set it up. The handler unhooks the
 * listener before it reports the leave, which makes the report one-shot.
 */
#include "crafting/views/CraftingFTUEPopupView.h"

#include <memory>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "lobby/ICraftingUIPortal.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

void SendFunnelEvent(const char* name) {
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent(name,
                       std::vector<std::string>{"Development", "FTUE", "Crafting", "Bootstrapper"}),
        false);
}

// Owns the leave subscription, per world: a member pair on the event, so
// subscribing again keeps one.
struct CraftingLeaveListener {
    void OnBeginLeave() { CraftingFTUEPopupView::OnCraftingClose(); }
};

std::shared_ptr<CraftingLeaveListener>& Listener() {
    struct Holder {
        std::shared_ptr<CraftingLeaveListener> listener = std::make_shared<CraftingLeaveListener>();
    };
    // Created on first use and then the same object for this world, so Resubscribe and Remove are
    // given the same listener even when different popups call them.
    return engine::WorldScoped<Holder>::GetOrCreate().listener;
}

}  // namespace

void CraftingFTUEPopupView::OnOpenCraftingClicked() {
    engine::Forget(SetupFtueAndCloseOverlay(), "CraftingFTUEPopupView.SetupFtueAndCloseOverlay");
}

engine::Task<void> CraftingFTUEPopupView::SetupFtueAndCloseOverlay() {
    return Run(&CraftingFTUEPopupView::SetupBody, this);
}

engine::Task<void> CraftingFTUEPopupView::SetupBody() {
    if (QuarloCraftingController* crafting = QuarloCraftingController::Instance()) {
        auto completion = crafting->TryToCompleteFtue();
        co_await completion;
    } else {
        QuarloLogger::Debug("No crafting controller: the crafting tutorial is not completed");
    }
    // Runs after the await, so the popup stays open until the completion call has ended.
    CloseButtonPressed();
    SendFunnelEvent(CRAFTING_FTUE_END_EVENT);
    // A missing user model counts as not being the first session: the end event has already gone
    // out, but no leave event will follow.
    const QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr || !user->FirstSession())
        co_return;
    ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance();
    if (portal == nullptr) {
        QuarloLogger::Debug("No village portal: leaving the village is not followed");
        co_return;
    }
    portal->OnBeginLeaveAnimation().Resubscribe(Listener(), &CraftingLeaveListener::OnBeginLeave);
}

// Static because the popup that subscribed has been closed by the time the village is left.
void CraftingFTUEPopupView::OnCraftingClose() {
    if (ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance())
        portal->OnBeginLeaveAnimation().Remove(Listener(), &CraftingLeaveListener::OnBeginLeave);
    SendFunnelEvent(CRAFTING_FTUE_LEAVE_EVENT);
}
