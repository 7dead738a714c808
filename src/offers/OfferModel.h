#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "goods/QuarloGoodsList.h"
#include "offers/EndlessOffersOfferState.h"
#include "purchasing/IMSPODynamicContent.h"
#include "purchasing/OfferType.h"

// One offer of an endless chain: its state, how it is redeemed (its type,
// from the zone action's id), its position in the chain (also the index of
// the zone action that redeems it), the package its action names and the
// purchase-offer content of that action. Views hold an offer across updates:
// UpdateData refreshes it in place.
class OfferModel {
public:
    OfferModel(EndlessOffers::OfferState state, OfferType offerType, int32_t actionIndex,
               std::optional<IMSPODynamicContent> dynamicContent,
               std::optional<std::string> packageId);

    EndlessOffers::OfferState State = EndlessOffers::OfferState::Locked;
    ::OfferType OfferType = ::OfferType::Purchase;
    int32_t ActionIndex = 0;
    // The first value of the offer's action; none when it has no values.
    std::optional<std::string> PackageId;
    // None when the action had no readable content.
    std::optional<IMSPODynamicContent> DynamicContent;

    // The goods given; null without content.
    const QuarloGoodsList* GoodsList() const;
    // The goods asked in exchange; null without content or for a store
    // purchase.
    const QuarloGoodsList* CostGoodsList() const;
    // The price, the crossed-out price, and the content's whole-percent
    // discount and "more" values; 0 without content.
    float Cost() const;
    float CrossCost() const;
    float DiscountPercentage() const;
    float PercentageMore() const;

    // Takes over newOffer's state, type, index, content and package; this
    // object stays the one views hold.
    void UpdateData(const OfferModel& newOffer);
};
