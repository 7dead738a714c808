#pragma once

#include "lobby/tabs/MissionsTabStatus.h"

// The game's missions tab status: the lobby's badge, and the tab locked
// while the player is below the missions feature's unlock level.
class GondelMissionsTabStatus : public MissionsTabStatus {
public:
    static constexpr const char* MISSIONS_FEATURE = "Missions";

    // The unlockable features say "Missions" is locked; open when they were
    // never set up.
    bool IsLocked() override;
};
