#pragma once

// Gives the match's matchmaking step the table and the user of its
// find-game request from the live game root: its table controller's selected
// table and its user controller's signed-in user (none before the first
// login). The root installs it when it becomes the live root and clears it
// when it goes; both act on the current world only.
class GondelMatchmakingHooks {
public:
    GondelMatchmakingHooks() = delete;

    static void Install();
    static void Clear();
};
