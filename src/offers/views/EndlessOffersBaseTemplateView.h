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
#include "offers/EndlessOffersIModelReceiver.h"

namespace engine {
class Button;
}

namespace EndlessOffers {

class OfferView;
class ProgressBarView;
class RewardsOverlayView;

// The base of an endless offer popup's template: binds the chain's offers
// to the tiles listed on the template when it starts, and plays an
// animation flow on each OfferRedeemedEvent of the chain: the claim of the
// redeemed tile, the move to the next offer and its opening. While a flow
// plays the close button and the first two tiles' buttons are dead. Every
// flow ends with AnimationFlowCompletedEvent, true when the popup is to
// close, after each tile's button was set from its offer's state. A flow
// that fails at a step is logged at Error and still gives the close button
// and the buttons back, without the event. Flows are not queued.
class BaseTemplateView : public engine::Component, public IModelReceiver {
public:
    engine::Event<bool> AnimationFlowCompletedEvent;

    std::vector<engine::Ref<OfferView>> _offerViewsArray;
    engine::Ref<ProgressBarView> _progressBarView;
    engine::Ref<RewardsOverlayView> rewardsOverlayView;
    engine::Ref<engine::Button> _closeButton;

    // Binds the chain; following starts when the template starts.
    void InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) override;
    const std::shared_ptr<EndlessOffersModel>& Model() const { return _endlessOffersModel; }

    virtual void InvokeFlowCompletedEvent();
    // False here: the chain goes on.
    virtual bool ShouldClosePopup() const;
    virtual void Initialize();
    virtual void PopulateOffers(const std::shared_ptr<EndlessOffersModel>& model);
    // Starts the flow (failures caught and logged) and returns at once.
    void AnimateOfferRedemptionFlow(int32_t redeemedOfferStep, int32_t nextOfferStep);
    virtual engine::Task<void> AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                              int32_t nextOfferStep);
    virtual engine::Task<void> AnimateRedeemCurrentOffer(int32_t currentStep);
    // The bar's fill, then the gathered rewards until the overlay is closed;
    // a Warn line and nothing else without a bar or an overlay.
    virtual engine::Task<void> AnimateProgressBar();
    virtual engine::Task<void> AnimateMoveToNextOffer(int32_t newStep) = 0;
    virtual engine::Task<void> AnimateUnlockNewOffer(int32_t nextStep);
    virtual void SetCloseButtonActive(bool isActive);
    // The first two tiles' buttons (an Awaiting offer's button alone comes
    // alive).
    virtual void SetActionButtonActive(bool isActive);

protected:
    void Start() override;
    void Destroyed() override;

    // The tile at index, or null (a Warn line past the tiles; -1, no active
    // offer, quietly).
    OfferView* ViewAt(int32_t index) const;
    // Sets every tile's button from the state of the offer it shows: the
    // flows move the chain without binding every tile again.
    void RefreshButtons();
    void Follow();
    void StopFollowing();

    std::optional<engine::CancellationTokenSource> _cancellationTokenSource;
    std::shared_ptr<EndlessOffersModel> _endlessOffersModel;

private:
    engine::Task<void> RunFlow(int32_t redeemedOfferStep, int32_t nextOfferStep);

    std::shared_ptr<EndlessOffersModel> _followed;
};

}  // namespace EndlessOffers
