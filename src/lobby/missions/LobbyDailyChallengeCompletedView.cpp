/*
 * Uses the same helper as the active view, so both present a challenge's prizes alike.
 */
#include "lobby/missions/LobbyDailyChallengeCompletedView.h"

#include "goods/views/QuarloGoodsTooltipButton.h"
#include "lobby/missions/LobbyChallengeGoods.h"

void LobbyDailyChallengeCompletedView::UpdateGoods() {
    LobbyChallengeGoods::ShowOnTooltipButton(tooltipButton.Get(), _challengeModel.get());
}
