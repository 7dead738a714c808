/*
 * Shows the claimable challenge's prizes through the shared helper, which gives an empty list
 * without a challenge.
 */
#include "lobby/missions/LobbyChallengeReadyToCollectPanelView.h"

#include "goods/views/QuarloGoodsTooltipButton.h"
#include "lobby/missions/LobbyChallengeGoods.h"

void LobbyChallengeReadyToCollectPanelView::UpdateGoods() {
    LobbyChallengeGoods::ShowOnTooltipButton(tooltipButton.Get(), curChallengeModel.get());
}
