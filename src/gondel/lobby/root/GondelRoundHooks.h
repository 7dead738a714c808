#pragma once

// Hands the round's battle-pass end-of-game record ("H5") to the live game
// root. The root installs it when it becomes the live root and clears it
// when it goes; both act on the current world only.
class GondelRoundHooks {
public:
    GondelRoundHooks() = delete;

    static void Install();
    static void Clear();
};
