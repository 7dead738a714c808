#pragma once

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/Component.h"

// The lobby cheats' battle-pass panel: one button that asks the server to
// restore the player's ended plans ("resetEndPlans"). Development builds
// only; main thread only.
class GondelBPCheatsView : public engine::Component {
public:
    // With a battle pass controller: closes its popup and sends the cheat;
    // without one, nothing.
    void TryRestoreBattlePassPlan();
};

#endif  // GONDEL_DEV_TOOLS
