#pragma once

#include "crafting/views/CraftingFTUEPopupView.h"
#include "engine/tasks/Task.h"

// The game's crafting tutorial popup over the lobby: the crafting popup's
// hand-over (the tutorial's completion, the close and the funnel events),
// and once it has opened the lobby's entry animation plays behind it. What
// opens it is the lobby's. Main thread only.
class FTUETransferToCraftingView : public CraftingFTUEPopupView {
public:
    // The base's open animation, then the lobby's entry animation (a Debug
    // line instead when the scene has no lobby animation).
    engine::Task<void> OpenPopupAnimation() override;

private:
    engine::Task<void> OpenBody();
};
