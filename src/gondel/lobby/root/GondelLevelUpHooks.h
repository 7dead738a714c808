#pragma once

// Lets the end game's level-up start the game's battle pass when the new
// level unlocks it (the phase lives below this room and cannot name the
// controller). The root installs it when it becomes the live root and
// clears it when it goes; both act on the current world only.
class GondelLevelUpHooks {
public:
    GondelLevelUpHooks() = delete;

    static void Install();
    static void Clear();
};
