#pragma once

#include <cstdint>
#include <vector>

#include "offers/views/EndlessOffersBaseTemplateView.h"

// An endless template whose tiles each show their own offer, all at once: a
// redemption claims its tile, fills the progress bar (and shows the
// gathered rewards), then opens together every tile whose offer it
// unlocked. The popup closes when every offer is Claimed.
class OnePlusTemplateView : public EndlessOffers::BaseTemplateView {
public:
    // The offers that were Locked when the template last looked.
    std::vector<int32_t> _lockedOfferViewsIndexes;

    void PopulateOffers(const std::shared_ptr<EndlessOffersModel>& model) override;
    engine::Task<void> AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                      int32_t nextOfferStep) override;
    engine::Task<void> AnimateMoveToNextOffer(int32_t newStep) override;
    // True when every offer is Claimed (also for an empty chain).
    bool ShouldClosePopup() const override;
    virtual void SetLockedOfferViewIndexes();
    // Every tile shown again from its offer (the button alone).
    engine::Task<void> UpdateOfferViews();
};
