/*
 * Fills a throw record with the card, slot and size of one throw, and reads such records from data
 * assets. The tuning loaded from the asset is left untouched by the filling.
 */
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"

#include "engine/assets/DataKinds.h"
#include "gondel/presentation/table/GondelCardPresenter.h"

void GondelThrowCardAnimationData::SetData(engine::RectTransform* cardsPositionOnTable,
                                           GondelCardPresenter* presenter,
                                           float sizeOnTableMultiplier,
                                           const ThrowAnimationFactory& getThrowAnimationClass) {
    cardPosOnTable = engine::Ref<engine::RectTransform>(cardsPositionOnTable);
    gondelCardPresenter = engine::Ref<GondelCardPresenter>(presenter);
    cardSizeOnTableMultiplier = sizeOnTableMultiplier;
    // An empty std::function would throw when called, so it is tested first.
    ThrowAnimationClassAbstract = getThrowAnimationClass ? getThrowAnimationClass() : nullptr;
}

// The result may be the derived kind, so a caller that needs its parameters has to downcast.
std::shared_ptr<GondelThrowCardAnimationData> GondelThrowCardAnimationData::FromDataAsset(
    const engine::DataAsset& asset) {
    return engine::DataKinds<GondelThrowCardAnimationData>::FromDataAsset(asset,
                                                                          "throw record kind");
}
