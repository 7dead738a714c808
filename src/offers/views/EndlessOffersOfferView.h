#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "offers/EndlessOffersIModelReceiver.h"
#include "offers/EndlessOffersOfferState.h"
#include "purchasing/OfferType.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class OfferButtonView;
class OfferCrossCostView;
class OfferPercentageMoreView;
class OfferModel;
class QuarloGoodsListView;

namespace EndlessOffers {

class IOfferViewAnimator;

// One tile of an endless offer's popup: the offer's goods (and, when the
// offer feeds the chain's progress bar, the same goods in the progress
// box), the one button of the offer's type, the cross-cost and "% MORE!"
// badges, and the state's look played by the IOfferViewAnimator on the same
// object. The template binds it (Initialize, then UpdateView when the tile
// shows another offer) after the view manager handed it the chain
// (InitializeModel). References left empty are skipped.
class OfferView : public engine::Component, public IModelReceiver {
public:
    engine::Ref<OfferButtonView> _purchaseButton;
    engine::Ref<OfferButtonView> _goodsExchangeButton;
    engine::Ref<OfferButtonView> _bonusClaimButton;
    engine::Ref<OfferButtonView> _rewardedVideoButton;
    engine::Ref<QuarloGoodsListView> _goodsContainer;
    engine::Ref<QuarloGoodsListView> _progressGoodsView;
    engine::Ref<engine::GameObject> _progressGoodsContainer;
    std::shared_ptr<const engine::Sprite> _progressGoodSprite;
    engine::Ref<OfferCrossCostView> _crossCost;
    engine::Ref<OfferPercentageMoreView> _percentageMoreView;

    void InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) override;
    // The animator's Initialize, then UpdateView with a rebuild.
    engine::Task<void> Initialize(std::shared_ptr<OfferModel> model);
    // Shows model: its button always; with regenerateView also its goods,
    // badges and idle look.
    engine::Task<void> UpdateView(std::shared_ptr<OfferModel> model, bool regenerateView);
    // Both goods lists at once; completes when both are built.
    engine::Task<void> CreateGoods();
    engine::Task<void> PopulateGoodsListView(engine::Ref<QuarloGoodsListView> list);
    engine::Task<void> PopulateProgressGoodsListView();
    void SetViewInitialAnimationState();
    void SetActionButton();
    void TryDisableButton(OfferButtonView* button);
    void SetPercentageMore();
    void SetProgressGoodsContainerActive(bool isActive);
    // The button of type, or null with an Error line.
    OfferButtonView* GetActionButton(OfferType type);
    void SetCrossCost();
    // Whether the chain has a progress bar that is not completed and the
    // offer gives at least one progress good.
    bool ShouldShowProgressGoodsContainer() const;
    engine::Task<void> TriggerAnimation(OfferState state);
    void SetIdleAnimationState(OfferState state);
    void SetActionButtonActive(bool isActive);

    QuarloGoodsListView* RewardsGoodsView() const { return _goodsContainer.Get(); }
    QuarloGoodsListView* ProgressGoodsView() const { return _progressGoodsView.Get(); }
    IOfferViewAnimator* ViewAnimator();
    const std::shared_ptr<OfferModel>& ShownOffer() const { return _offerModel; }
    OfferButtonView* ActionButton() const { return _actionButton.Get(); }

private:
    std::shared_ptr<OfferModel> _offerModel;
    std::shared_ptr<EndlessOffersModel> _endlessOffersModel;
    IOfferViewAnimator* _viewAnimator = nullptr;
    engine::Ref<OfferButtonView> _actionButton;
};

}  // namespace EndlessOffers
