#pragma once

#include "engine/tasks/Task.h"
#include "ui/PopupView.h"

// The lobby popup that hands the new player over to the crafting village:
// its button completes the village's own tutorial on the server, closes the
// popup and sends the first-session funnel's "LD:500_Crafting_FTUE_end"
// (whatever the server answered); in the app's first run the next start of
// leaving the village sends "LD:550_Crafting_FTUE_Leave_Crafting". What
// opens it is the lobby's.
//
// The leave subscription outlives the popup (it closes at once), so it is
// held per world, not by the popup. Main thread only.
class CraftingFTUEPopupView : public PopupView {
public:
    static constexpr const char* CRAFTING_FTUE_END_EVENT = "LD:500_Crafting_FTUE_end";
    static constexpr const char* CRAFTING_FTUE_LEAVE_EVENT = "LD:550_Crafting_FTUE_Leave_Crafting";

    // The button's handler; not awaited.
    void OnOpenCraftingClicked();
    // Completion (its outcome makes no difference), close, the "LD:500"
    // event, then in the first run the leave subscription, once. Without a
    // crafting controller the completion is skipped with a Debug line;
    // without a village portal, the subscription.
    engine::Task<void> SetupFtueAndCloseOverlay();
    // The village started leaving: drops the subscription and sends the
    // "LD:550" event.
    static void OnCraftingClose();

private:
    engine::Task<void> SetupBody();
};
