/*
 * Labels the numbered tiles of the placeholder popup from the model's offers. Injecting a model
 * subscribes to its redemption event and writes the labels at once; each later event rewrites them
 * from the offers, which the model has refreshed by then.
 */
#include "offers/EndlessOffersPlaceholderStrip.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "offers/EndlessOffersModel.h"

namespace {

std::string LabelOf(const OfferModel& offer) {
    switch (offer.State) {
        case EndlessOffers::OfferState::Claimed:
            return "CLAIMED";
        case EndlessOffers::OfferState::Locked:
            return "LOCKED";
        case EndlessOffers::OfferState::Awaiting:
            // Leaves the switch, so just an awaiting offer reaches the price below.
            break;
    }
    if (offer.OfferType != OfferType::Purchase)
        return "FREE";
    char price[32];
    // The size bound cuts an overlong price to 31 characters instead of writing past the buffer.
    std::snprintf(price, sizeof price, "BUY %.2f", static_cast<double>(offer.Cost()));
    return price;
}

}  // namespace

void EndlessOffersPlaceholderStrip::InitializeModel(
    std::shared_ptr<EndlessOffersModel> endlessOffersModel) {
    model = std::move(endlessOffersModel);
    // Needed for a null model too: without it, the subscription to the former model would remain.
    redeemed.Reset();
    if (model)
        redeemed = model->OfferRedeemedEvent.AddScoped([this](int32_t, int32_t) { Relabel(); });
    Relabel();
}

void EndlessOffersPlaceholderStrip::Relabel() {
    if (!model)
        return;
    for (std::size_t i = 0; i < model->OffersList.size(); ++i) {
        engine::Transform* tile = Transform().FindDeepChild("Tile" + std::to_string(i));
        // A chain longer than the strip is allowed: offers without a tile are skipped.
        if (tile == nullptr || !model->OffersList[i])
            continue;
        if (auto* label = tile->GameObject().GetComponentInChildren<engine::Text>(
                engine::IncludeInactive::Yes))
            label->SetText(LabelOf(*model->OffersList[i]));
    }
}
