/*
 * Fills one tile of an endless offer popup from its offer and passes animation requests to the
 * animator on the same object. Initialize prepares the animator and hands over to UpdateView,
 * which picks the action button at once, waits for the goods lists, and then sets the cross cost,
 * the percentage and the idle look. The stored chain is passed to the button and decides whether
 * progress goods show, so InitializeModel belongs before Initialize.
 */
#include "offers/views/EndlessOffersOfferView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/WhenAll.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodProgress.h"
#include "goods/views/QuarloGoodProgressView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/IMSProgressFeatureModel.h"
#include "offers/EndlessOffersModel.h"
#include "offers/OfferModel.h"
#include "offers/views/EndlessOffersIOfferViewAnimator.h"
#include "offers/views/OfferButtonView.h"
#include "offers/views/OfferCrossCostView.h"
#include "offers/views/OfferPercentageMoreView.h"
#include "platform/logging/QuarloLogger.h"

namespace EndlessOffers {

void OfferView::InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) {
    _endlessOffersModel = std::move(endlessOffersModel);
}

// Looked up on first use and then kept. While none is found, each call searches again, and callers
// take null to mean that nothing is animated.
IOfferViewAnimator* OfferView::ViewAnimator() {
    if (_viewAnimator == nullptr)
        _viewAnimator = GameObject().GetComponent<IOfferViewAnimator>();
    return _viewAnimator;
}

engine::Task<void> OfferView::Initialize(std::shared_ptr<OfferModel> model) {
    // The animator gets the offer first, because UpdateView ends by asking it for an idle look.
    // The model is moved away only afterwards.
    if (IOfferViewAnimator* animator = ViewAnimator())
        animator->Initialize(model);
    auto updating = UpdateView(std::move(model), true);
    co_await updating;
}

// With regenerateView false, only the offer and its button change; goods, cross cost, percentage
// and idle look stay. A null offer leaves the tile with all its buttons off.
engine::Task<void> OfferView::UpdateView(std::shared_ptr<OfferModel> model, bool regenerateView) {
    _offerModel = std::move(model);
    // Done before the wait, so the button already belongs to the new offer while the goods are
    // being built.
    SetActionButton();
    if (!regenerateView || !_offerModel)
        co_return;
    engine::Ref<OfferView> self(this);
    auto creating = CreateGoods();
    co_await creating;
    // The tile may be gone after the wait, or a later call may have cleared the offer. If another
    // offer was bound meanwhile, the steps below use that one, since they read the field.
    if (self.Get() == nullptr || !_offerModel)
        co_return;
    SetCrossCost();
    SetPercentageMore();
    SetViewInitialAnimationState();
}

engine::Task<void> OfferView::CreateGoods() {
    auto rewards = PopulateGoodsListView(_goodsContainer);
    auto progress = PopulateProgressGoodsListView();
    // Waits for both lists, so UpdateView goes on only once rewards and progress goods are done.
    auto both = engine::WhenAll(rewards, progress);
    co_await both;
}

// Serves both the rewards and the progress list, each filled from the same goods of the offer. The
// Ref is taken by value, so the coroutine has its own to test after the wait.
engine::Task<void> OfferView::PopulateGoodsListView(engine::Ref<QuarloGoodsListView> list) {
    const QuarloGoodsList* goods = _offerModel ? _offerModel->GoodsList() : nullptr;
    if (list.Get() == nullptr || goods == nullptr)
        co_return;
    auto building = list->Initialize(goods);
    co_await building;
    if (list.Get() == nullptr)
        co_return;
    if (!_progressGoodSprite) {
        QuarloLogger::Debug(
            "Offer view does not contain a progress good sprite, skipping progress good view "
            "initialization.");
        co_return;
    }
    // Inactive children are included, so a progress view that is hidden now already has its sprite
    // when it is shown.
    for (QuarloGoodProgressView* view :
         list->GameObject().GetComponentsInChildren<QuarloGoodProgressView>(
             engine::IncludeInactive::Yes))
        view->SetSprite(_progressGoodSprite);
}

engine::Task<void> OfferView::PopulateProgressGoodsListView() {
    if (_progressGoodsContainer.Get() == nullptr)
        co_return;
    // Decided before building, so no list is built for a container that stays hidden.
    const bool shown = ShouldShowProgressGoodsContainer();
    SetProgressGoodsContainerActive(shown);
    if (!shown)
        co_return;
    auto building = PopulateGoodsListView(_progressGoodsView);
    co_await building;
}

void OfferView::SetViewInitialAnimationState() {
    if (_offerModel)
        SetIdleAnimationState(_offerModel->State);
}

void OfferView::SetActionButton() {
    // All four go off first: when the offer changes from Purchase to Video, only the rewarded
    // video button ends up on.
    for (auto* button : {_bonusClaimButton.Get(), _purchaseButton.Get(), _rewardedVideoButton.Get(),
                         _goodsExchangeButton.Get()})
        TryDisableButton(button);
    _actionButton = nullptr;
    if (!_offerModel)
        return;
    _actionButton = GetActionButton(_offerModel->OfferType);
    if (OfferButtonView* button = _actionButton.Get()) {
        button->GameObject().SetActive(true);
        button->Initialize(_endlessOffersModel, _offerModel);
    }
}

void OfferView::TryDisableButton(OfferButtonView* button) {
    if (button != nullptr)
        button->GameObject().SetActive(false);
}

void OfferView::SetPercentageMore() {
    if (OfferPercentageMoreView* view = _percentageMoreView.Get(); view != nullptr && _offerModel)
        view->Initialize(*_offerModel);
}

void OfferView::SetProgressGoodsContainerActive(bool isActive) {
    if (engine::GameObject* container = _progressGoodsContainer.Get())
        container->SetActive(isActive);
}

// Null has two causes: a button the template leaves empty, which is returned without a log line,
// or a type outside the four cases, which reaches the Error below.
OfferButtonView* OfferView::GetActionButton(OfferType type) {
    switch (type) {
        case OfferType::Purchase:
            return _purchaseButton.Get();
        case OfferType::Exchange:
            return _goodsExchangeButton.Get();
        case OfferType::Video:
            return _rewardedVideoButton.Get();
        case OfferType::Bonus:
            return _bonusClaimButton.Get();
    }
    QuarloLogger::Error("Offer View could not find action button assigned to offer type " +
                        std::to_string(static_cast<int>(type)));
    return nullptr;
}

void OfferView::SetCrossCost() {
    if (OfferCrossCostView* view = _crossCost.Get(); view != nullptr && _offerModel)
        view->Initialize(*_offerModel);
}

bool OfferView::ShouldShowProgressGoodsContainer() const {
    if (!_endlessOffersModel || !_endlessOffersModel->Progress || !_offerModel)
        return false;
    // Checked ahead of the goods: a completed plan hides the container even when the offer still
    // holds a GoodProgress.
    if (_endlessOffersModel->Progress->PlanStatus() == IMSFeatureStatus::Completed)
        return false;
    const QuarloGoodsList* goods = _offerModel->GoodsList();
    return goods != nullptr && goods->GetGood<GoodProgress>() != nullptr;
}

// Without an animator or an offer the task completes at once, so a flow waiting on it moves on to
// its next step.
engine::Task<void> OfferView::TriggerAnimation(OfferState state) {
    IOfferViewAnimator* animator = ViewAnimator();
    if (animator == nullptr || !_offerModel)
        co_return;
    // The index is the offer's own ActionIndex, not the tile's place in the template.
    auto playing = animator->PlayStateTransition(state, _offerModel->ActionIndex);
    co_await playing;
}

// Needs no bound offer, unlike TriggerAnimation.
void OfferView::SetIdleAnimationState(OfferState state) {
    if (IOfferViewAnimator* animator = ViewAnimator())
        animator->PlayIdleAnimation(state);
}

// The template calls this on its first two tiles whether or not they show an offer, so a missing
// offer or button is only a Debug line and changes nothing.
void OfferView::SetActionButtonActive(bool isActive) {
    if (!_offerModel) {
        QuarloLogger::Debug(
            "Set endless offer button active status has failed - offer model is null");
        return;
    }
    if (_actionButton.Get() == nullptr) {
        QuarloLogger::Debug(
            "Set endless offer button active status has failed - action button field is null");
        return;
    }
    _actionButton->SetActionButtonActive(isActive);
}

}  // namespace EndlessOffers
