/*
 * Reads an offer's goods and figures through its optional content and overwrites the offer in
 * place. The goods getters return pointers into DynamicContent, so don't keep one across
 * UpdateData, which may replace or drop that content.
 */
#include "offers/OfferModel.h"

#include <utility>

// Written ::OfferType because inside the class the plain name means the field.
OfferModel::OfferModel(EndlessOffers::OfferState state, ::OfferType offerType, int32_t actionIndex,
                       std::optional<IMSPODynamicContent> dynamicContent,
                       std::optional<std::string> packageId)
    : State(state),
      OfferType(offerType),
      ActionIndex(actionIndex),
      PackageId(std::move(packageId)),
      DynamicContent(std::move(dynamicContent)) {}

const QuarloGoodsList* OfferModel::GoodsList() const {
    return DynamicContent ? &DynamicContent->Goods : nullptr;
}

const QuarloGoodsList* OfferModel::CostGoodsList() const {
    // The outer optional is tested first, since GoodsCost exists just when there is content.
    return DynamicContent && DynamicContent->GoodsCost ? &*DynamicContent->GoodsCost : nullptr;
}

float OfferModel::Cost() const {
    return DynamicContent ? static_cast<float>(DynamicContent->Cost) : 0.0f;
}

float OfferModel::CrossCost() const {
    return DynamicContent ? static_cast<float>(DynamicContent->CrossCost) : 0.0f;
}

float OfferModel::DiscountPercentage() const {
    return DynamicContent ? static_cast<float>(DynamicContent->DiscountPercentage) : 0.0f;
}

float OfferModel::PercentageMore() const {
    return DynamicContent ? static_cast<float>(DynamicContent->PercentageMore) : 0.0f;
}

void OfferModel::UpdateData(const OfferModel& newOffer) {
    if (&newOffer == this)
        return;
    // Copied field by field, so a new field needs its own line here. No event is raised: views
    // must read the offer again.
    State = newOffer.State;
    OfferType = newOffer.OfferType;
    ActionIndex = newOffer.ActionIndex;
    DynamicContent = newOffer.DynamicContent;
    PackageId = newOffer.PackageId;
}
