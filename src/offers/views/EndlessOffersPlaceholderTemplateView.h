#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "offers/EndlessOffersIModelReceiver.h"
#include "offers/views/EndlessOffersBaseTemplateView.h"

namespace engine {
class Transform;
}

namespace EndlessOffers {

// The layout of the test content host's placeholder endless popup: the
// tiles under tilesContainer (or under this object), in order, show the
// chain's offers one each, and are shown again at every redemption. It
// plays no flow of its own; the popup's real layouts replace it.
class PlaceholderTemplateView : public BaseTemplateView, public IModelReceiver {
public:
    engine::Ref<engine::Transform> tilesContainer;

    void InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) override;
    // Binds every tile to the offer at its position; tiles past the chain
    // stay as they are.
    void BindTiles(bool first);

protected:
    void Destroyed() override;

private:
    std::shared_ptr<EndlessOffersModel> _endlessOffersModel;
    engine::ScopedSubscription _redeemed;
};

}  // namespace EndlessOffers
