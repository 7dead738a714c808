/*
 * Adds a lock to the base tile: the base Init sets the tile up first, then the lock is hidden if
 * the tier is held.
 */
#include "battlepass/views/BattlePassPremiumTierStepView.h"

#include "battlepass/model/BattlePassModel.h"
#include "engine/core/GameObject.h"

void BattlePassPremiumTierStepView::Init(BattlePassTileStatus battlePassTileStatus,
                                         const QuarloGoodsList& goodsList, int32_t stepIndex,
                                         int32_t tierIndex, bool shouldAnimateImmidiate) {
    BattlePassTierStepView::Init(battlePassTileStatus, goodsList, stepIndex, tierIndex,
                                 shouldAnimateImmidiate);
    if (_lockGO && BattlePassModel::Instance().IsTierEligible(tierIndex))
        _lockGO->SetActive(false);
}

void BattlePassPremiumTierStepView::TryPlayAudio() {
    // Asks about the fixed PREMIUM_TIER_ID, whereas Init asks about the tierIndex it was given.
    if (!BattlePassModel::Instance().IsTierEligible(PREMIUM_TIER_ID))
        BattlePassTierStepView::TryPlayAudio();
}
