#pragma once

class QuarloChallengeModel;
class QuarloGoodsTooltipButton;

// What the lobby's challenge panels share: a challenge's prizes shown on one
// goods tooltip button.
class LobbyChallengeGoods {
public:
    LobbyChallengeGoods() = delete;

    // Initialises button (nothing when null) with the challenge's goods (an
    // empty list without a challenge or goods), no override settings, no
    // count and no fake good ids of its own.
    static void ShowOnTooltipButton(QuarloGoodsTooltipButton* button,
                                    const QuarloChallengeModel* challenge);
};
