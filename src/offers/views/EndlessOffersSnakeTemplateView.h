#pragma once

#include <string>

#include "offers/views/EndlessOffersBaseTemplateView.h"

namespace engine {
class Animator;
}

class OfferModel;

namespace EndlessOffers {

// A window of tiles over the chain: tile i shows offer s + i, s being the
// active offer, and the last tile is kept for the incoming offer. A
// redemption claims tile 0, fills the progress bar (and shows the gathered
// rewards), moves every tile up one place on the template's animator (with
// the box-move sound), opens tile 1 and binds the window to the new active
// offer. Tiles that the window places past the chain's end are hidden, and
// with a use limit so are the tiles past the uses left. It never asks to
// close.
class SnakeTemplateView : public BaseTemplateView {
public:
    std::string _triggerIdle = "Idle";
    std::string _triggerMoveAllOffers = "MoveAllOffers";
    std::string _soundBoxMove = "BoxMove";

    void Initialize() override;
    void PopulateOffers(const std::shared_ptr<EndlessOffersModel>& model) override;
    engine::Task<void> AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                      int32_t nextOfferStep) override;
    engine::Task<void> AnimateRedeemCurrentOffer(int32_t currentStep) override;
    engine::Task<void> AnimateMoveToNextOffer(int32_t newStep) override;
    engine::Task<void> AnimateUnlockNewOffer(int32_t nextStep) override;
    // The chain's last offer on the last tile.
    virtual engine::Task<void> PrepareIncomingOfferView();
    virtual void DisableOffersAtSnakeEnd();
    virtual void PlaySound(const std::string& soundKey);
    // The window bound again to the active offer (nothing without one).
    virtual engine::Task<void> UpdateOfferViews();

    int32_t ViewsCount() const { return _viewsCount; }

protected:
    engine::Ref<engine::Animator> _animator;
    int32_t _viewsCount = 0;

private:
    // The offer tile i shows from step s, or null past the chain (the tile
    // is then hidden).
    std::shared_ptr<OfferModel> WindowOffer(int32_t s, int32_t i);
};

}  // namespace EndlessOffers
