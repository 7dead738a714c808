/*
 * Binds the popup's tiles to the chain's offers by position, once when the chain arrives and again
 * whenever an offer is redeemed. The first pass initializes the tiles, and later passes only
 * update them with a rebuild.
 */
#include "offers/views/EndlessOffersPlaceholderTemplateView.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "offers/EndlessOffersModel.h"
#include "offers/views/EndlessOffersOfferView.h"

namespace EndlessOffers {

void PlaceholderTemplateView::InitializeModel(
    std::shared_ptr<EndlessOffersModel> endlessOffersModel) {
    // The old subscription goes first, so that a null chain leaves the view listening to nothing.
    _redeemed = {};
    _endlessOffersModel = std::move(endlessOffersModel);
    if (!_endlessOffersModel)
        return;
    engine::Ref<PlaceholderTemplateView> self(this);
    _redeemed = _endlessOffersModel->OfferRedeemedEvent.AddScoped([self](int32_t, int32_t) {
        if (PlaceholderTemplateView* view = self.Get())
            view->BindTiles(false);
    });
    BindTiles(true);
}

void PlaceholderTemplateView::BindTiles(bool first) {
    if (!_endlessOffersModel)
        return;
    engine::GameObject& container = tilesContainer ? tilesContainer->GameObject() : GameObject();
    std::vector<OfferView*> tiles =
        container.GetComponentsInChildren<OfferView>(engine::IncludeInactive::Yes);
    const auto& offers = _endlessOffersModel->OffersList;
    // The shorter list sets the end: with three tiles and five offers, offers 3 and 4 are bound to
    // no tile.
    for (std::size_t i = 0; i < tiles.size() && i < offers.size(); ++i) {
        // The view manager binds the tiles after this view when it walks
        // the popup: the chain goes to them first.
        tiles[i]->InitializeModel(_endlessOffersModel);
        // The tasks are not awaited, so one slow tile does not hold back the next.
        engine::Forget(
            first ? tiles[i]->Initialize(offers[i]) : tiles[i]->UpdateView(offers[i], true),
            "EndlessOffers.PlaceholderTemplateView");
    }
}

void PlaceholderTemplateView::Destroyed() {
    _redeemed = {};
}

}  // namespace EndlessOffers
