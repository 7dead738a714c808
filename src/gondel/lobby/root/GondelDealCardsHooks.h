#pragma once

// Tells the round's deal whether the live game root has a pre-game
// controller, asked anew at each deal (the root makes its controller on
// first use, for a signed-in user whose level allows the pre-game). The root
// installs it when it becomes the live root and clears it when it goes; both
// act on the current world only.
class GondelDealCardsHooks {
public:
    GondelDealCardsHooks() = delete;

    static void Install();
    static void Clear();
};
