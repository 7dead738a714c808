#pragma once

#include "engine/tasks/Task.h"
#include "ui/PopupView.h"

// The lobby popup that hands the new player over to the crafting village:
// its button completes the village's own tutorial on the server, closes the
// popup and sends the first-session funnel's "LD:500_Crafting_FTUE_end";
// in the first session the next start of leaving the village sends
// "LD:550_Crafting_FTUE_Leave_Crafting". What opens it is the lobby's.
//
// The leave subscription outlives the popup (it closes at once), so it is
// held per world, not by the popup. Main thread only.
class FTUETransferToCraftingView : public PopupView {
public:
    static constexpr const char* CRAFTING_FTUE_END_EVENT = "LD:500_Crafting_FTUE_end";
    static constexpr const char* CRAFTING_FTUE_LEAVE_EVENT = "LD:550_Crafting_FTUE_Leave_Crafting";

    // The button's handler (bound in the template); not awaited.
    void OnOpenCraftingClicked();
    // Completion (its outcome makes no difference), close, the "LD:500"
    // event, then in the first session the leave subscription, once.
    // Without a crafting controller the completion is skipped with a Debug
    // line; without a village portal, the subscription.
    engine::Task<void> SetupFtueAndCloseOverlay();
    // The base's open animation, then the lobby's entry animation (a Debug
    // line instead when the scene has no lobby animation).
    engine::Task<void> OpenPopupAnimation() override;
    // The village started leaving: drops the subscription and sends the
    // "LD:550" event.
    static void OnCraftingClose();

private:
    engine::Task<void> SetupBody();
    engine::Task<void> OpenBody();
};
