#pragma once

#include <string>

#include "offers/views/BaseTemplateView.h"

namespace engine {
class Animator;
}

namespace IncrementalOffers {

// A fixed window of tiles over the cyclic ladder: tile i shows offer
// (step + i) mod n. A redemption claims tile 0, moves every tile up one place
// on the template's animator ("MoveAllOffers", with the "BoxMove" sound),
// opens tile 1, and binds the window again to the new step; a new cycle is
// just the next window. With a use limit the tiles past the uses left are
// hidden for good.
class SnakeTemplateView : public BaseTemplateView {
public:
    static constexpr const char* ANIM_STATE_IDLE = "Idle";
    static constexpr const char* ANIM_STATE_MOVE_ALL_OFFERS_UP = "MoveAllOffers";
    static constexpr const char* SOUND_MOVE_BOX = "BoxMove";

    void Initialize() override;
    void InitializeAtChildIndex(int32_t currentStep) override;
    engine::Task<void> AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                      int32_t nextOfferStep) override;
    engine::Task<void> AnimateRedeemCurrentOffer(int32_t currentStep) override;
    engine::Task<void> AnimateMoveToNextOffer(int32_t newStep) override;
    engine::Task<void> AnimateUnlockNewOffer(int32_t nextStep) override;
    engine::Task<void> AnimateResetView() override;
    virtual void DisableOffersAtSnakeEnd();
    virtual void PlaySound(const std::string& soundKey);
    virtual engine::Task<void> UpdateAtChildIndex(int32_t currentStep);

    int32_t ViewsCount() const { return viewsCount; }

protected:
    engine::Ref<engine::Animator> animator;
    int32_t viewsCount = 0;

private:
    // Offer (step + i) mod n, or -1 without offers.
    int32_t OfferAt(int32_t step, int32_t i) const;
};

}  // namespace IncrementalOffers
