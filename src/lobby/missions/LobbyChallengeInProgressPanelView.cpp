/*
 * Passes the template's button and the current challenge, either possibly null, to the shared
 * goods helper.
 */
#include "lobby/missions/LobbyChallengeInProgressPanelView.h"

#include "goods/views/QuarloGoodsTooltipButton.h"
#include "lobby/missions/LobbyChallengeGoods.h"

void LobbyChallengeInProgressPanelView::UpdateGoods() {
    LobbyChallengeGoods::ShowOnTooltipButton(tooltipButton.Get(), curChallengeModel.get());
}
