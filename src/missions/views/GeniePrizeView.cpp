/*
 * Shows one challenge as a prize by switching between two looks and handing its goods to the
 * shared goods function.
 */
#include "missions/views/GeniePrizeView.h"

#include "engine/core/GameObject.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/views/GenieGoods.h"
#include "platform/logging/QuarloLogger.h"

void GeniePrizeView::SetPrize(std::shared_ptr<QuarloChallengeModel> challenge) {
    if (!challenge) {
        QuarloLogger::Error("Quarlo Challenge Model is null!");
        return;
    }
    // One flag drives both containers in opposite directions, so painting the view again with
    // another challenge leaves no earlier look switched on.
    const bool active = challenge->Status() == ChallengeStatus::Active;
    if (engine::GameObject* look = _activeContainer.Get())
        look->SetActive(active);
    if (engine::GameObject* look = _lockedContainer.Get())
        look->SetActive(!active);
    CreateGoodsViews(*challenge);
}

void GeniePrizeView::CreateGoodsViews(const QuarloChallengeModel& challenge) {
    PopulateGenieChallengeGoods(_goodsGameAdapter, challenge, _goodsViewContentContainer);
}
