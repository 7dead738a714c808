/*
 * Binds _challengeModel's goods to the button through the shared helper; an unset button is left
 * alone.
 */
#include "lobby/missions/LobbyDailyChallengeActiveView.h"

#include "goods/views/QuarloGoodsTooltipButton.h"
#include "lobby/missions/LobbyChallengeGoods.h"

void LobbyDailyChallengeActiveView::UpdateGoods() {
    LobbyChallengeGoods::ShowOnTooltipButton(tooltipButton.Get(), _challengeModel.get());
}
