#pragma once

// Connects the end-game screen's credit of awarded goods to the game root
// (GondelManager::AccumulateAwardedGoods of the live root), and its trail to
// the experience trail's handler and progression view. Process-wide;
// the type registration of this room calls it, so every run that can show
// the screen has it.
class GondelEndGameHooks {
public:
    GondelEndGameHooks() = delete;

    static void Install();
};
