#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "offers/IncrementalOffersIModelReceiver.h"

namespace engine {
class RectTransform;
}

namespace IncrementalOffers {

class OfferView;

// The base of an incremental offer's popup template: binds the ladder's
// offers to the template's offer views when it starts, and plays the
// redemption flow on each OfferRedeemedEvent of the model: the claim of the
// redeemed step, the move to the next, then its opening or, on a new cycle,
// the reset of all views. Every flow ends with AnimationFlowCompletedEvent
// and the controller's close when no cycle remains. A failing step ends its
// flow there, without the event or the close. After each flow every tile's
// button is set again from its offer's state.
class BaseTemplateView : public engine::Component, public IModelReceiver {
public:
    engine::Event<> AnimationFlowCompletedEvent;

    // Claimed offers look locked (and are idle-locked after a claim).
    bool claimedOffersVisuallyLocked = false;
    // The views' parent; the template's own rectangle when empty.
    engine::Ref<engine::RectTransform> offerViewsContainer;

    void InitializeModel(std::shared_ptr<IncrementalOffer> offer) override;
    const std::shared_ptr<IncrementalOffer>& Model() const { return model; }
    const std::vector<engine::Ref<OfferView>>& OfferViews() const { return offerViewsArray; }

    virtual void InvokeFlowCompletedEvent();
    virtual void Initialize();
    virtual void PopulateOffers(const std::shared_ptr<IncrementalOffer>& offers);
    virtual void InitializeAtChildIndex(int32_t currentStep) = 0;
    void AnimateOfferRedemptionFlow(int32_t redeemedOfferStep, int32_t nextOfferStep);
    virtual engine::Task<void> AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                              int32_t nextOfferStep);
    virtual engine::Task<void> AnimateRedeemCurrentOffer(int32_t currentStep);
    virtual engine::Task<void> AnimateMoveToNextOffer(int32_t newStep) = 0;
    virtual engine::Task<void> AnimateUnlockNewOffer(int32_t nextStep);
    virtual engine::Task<void> AnimateResetView() = 0;

protected:
    void Start() override;
    void Destroyed() override;

    // The view at index, or null with a Warn line (the index came from the
    // server's step).
    OfferView* ViewAt(int32_t index) const;
    // The action id of offer index of the model's zone (0 without one).
    int32_t ActionIdAt(int32_t offerIndex) const;
    // Sets every bound tile's button from its offer's current state: the
    // flows move the step without rebinding the tiles.
    void RefreshButtons();
    void Follow();
    void StopFollowing();

    std::optional<engine::CancellationTokenSource> cancellationTokenSource;
    std::shared_ptr<IncrementalOffer> model;
    std::vector<engine::Ref<OfferView>> offerViewsArray;
    // Offer index bound to each view (-1: none).
    std::vector<int32_t> boundOffers;

private:
    std::shared_ptr<IncrementalOffer> followed;
};

}  // namespace IncrementalOffers
