#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "offers/EndlessOffersIModelReceiver.h"

// The root of the placeholder endless offer popup that the test content host
// serves: a strip of tiles named "Tile0", "Tile1", ... whose first Text is
// labelled with its offer's state and price ("BUY 4.99" on the awaiting one)
// and relabelled at every redemption; the tiles themselves are the endless
// offer views, bound by the popup's placeholder layout.
// It holds the model the view manager injected; tiles beyond the chain stay
// as they are.
class EndlessOffersPlaceholderStrip : public engine::Component,
                                      public EndlessOffers::IModelReceiver {
public:
    void InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) override;

    const std::shared_ptr<EndlessOffersModel>& Model() const { return model; }

    // Writes every tile's label from the model.
    void Relabel();

private:
    std::shared_ptr<EndlessOffersModel> model;
    engine::ScopedSubscription redeemed;
};
