/*
 * Initialises a tooltip button with a challenge's goods, passing null goods when the challenge or
 * its list is missing, and does nothing without a button.
 */
#include "lobby/missions/LobbyChallengeGoods.h"

#include "goods/views/QuarloGoodsTooltipButton.h"
#include "missions/model/QuarloChallengeModel.h"

void LobbyChallengeGoods::ShowOnTooltipButton(QuarloGoodsTooltipButton* button,
                                              const QuarloChallengeModel* challenge) {
    if (button == nullptr)
        return;
    const QuarloGoodsList* goods =
        challenge != nullptr && challenge->GoodsList() ? challenge->GoodsList().get() : nullptr;
    button->Initialize(goods, nullptr, false, {});
}
