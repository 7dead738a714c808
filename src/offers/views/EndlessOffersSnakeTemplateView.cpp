/*
 * Shows a long chain through a fixed row of tiles: tile i holds the offer i places after the
 * current step, and the last tile is kept for the incoming one. A redemption does not move the
 * binding at first. The tiles play their claim, move and unlock animations with the old content,
 * and only then does UpdateOfferViews shift the offers along the row. Tiles beyond the chain's end
 * or its remaining uses are switched off.
 */
#include "offers/views/EndlessOffersSnakeTemplateView.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithCancellation.h"
#include "offers/EndlessOffersModel.h"
#include "offers/views/EndlessOffersOfferView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/AnimatorExtensions.h"

namespace EndlessOffers {

void SnakeTemplateView::Initialize() {
    _viewsCount = static_cast<int32_t>(_offerViewsArray.size());
    _animator = GameObject().GetComponent<engine::Animator>();
    Follow();
    if (!_endlessOffersModel)
        return;
    // The tiles are bound first and the surplus ones switched off afterwards, unless the binding
    // has been cancelled in the meantime.
    PopulateOffers(_endlessOffersModel);
    if (_cancellationTokenSource && _cancellationTokenSource->IsCancellationRequested())
        return;
    DisableOffersAtSnakeEnd();
}

// Maps tile i to offer s + i and switches the tile off when there is none. With five offers and s
// = 3, tile 1 gets offer 4, while tile 2 would need offer 5 and is hidden. The caller must pass an
// i inside _offerViewsArray, as it is not checked here.
std::shared_ptr<OfferModel> SnakeTemplateView::WindowOffer(int32_t s, int32_t i) {
    const int32_t k = s + i;
    if (!_endlessOffersModel || k < 0 ||
        k >= static_cast<int32_t>(_endlessOffersModel->OffersList.size())) {
        if (OfferView* view = _offerViewsArray[static_cast<std::size_t>(i)].Get())
            view->GameObject().SetActive(false);
        return nullptr;
    }
    return _endlessOffersModel->OffersList[static_cast<std::size_t>(k)];
}

void SnakeTemplateView::PopulateOffers(const std::shared_ptr<EndlessOffersModel>& model) {
    // Binds started by an earlier call are cancelled before a fresh source is made, because the
    // new ones need a token that is not yet cancelled. This comes before the null test, so a null
    // model still stops the earlier binds.
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    _cancellationTokenSource.emplace();
    if (!model)
        return;
    const int32_t s = model->CurrentOfferStep();
    if (s == EndlessOffersModel::NO_ACTIVE_OFFERS)
        return;
    // The last tile is left out, as PrepareIncomingOfferView fills it: with five tiles, only 0 to
    // 3 follow the window. With no tiles the loop does not run.
    for (int32_t i = 0; i < _viewsCount - 1; ++i) {
        OfferView* view = _offerViewsArray[static_cast<std::size_t>(i)].Get();
        std::shared_ptr<OfferModel> offer = WindowOffer(s, i);
        if (view == nullptr || !offer)
            continue;
        engine::Forget(engine::WithCancellation(view->Initialize(std::move(offer)),
                                                _cancellationTokenSource->Token()),
                       "EndlessOffers.OfferView");
    }
}

// Fills the last tile with the final offer of the list ahead of the move, so that its content is
// ready when the row starts to shift.
engine::Task<void> SnakeTemplateView::PrepareIncomingOfferView() {
    if (_viewsCount == 0 || !_endlessOffersModel || _endlessOffersModel->OffersList.empty())
        co_return;
    OfferView* last = _offerViewsArray[static_cast<std::size_t>(_viewsCount - 1)].Get();
    if (last == nullptr)
        co_return;
    auto updating = last->UpdateView(_endlessOffersModel->OffersList.back(), true);
    co_await updating;
}

engine::Task<void> SnakeTemplateView::UpdateOfferViews() {
    if (!_endlessOffersModel)
        co_return;
    const int32_t s = _endlessOffersModel->CurrentOfferStep();
    if (s == EndlessOffersModel::NO_ACTIVE_OFFERS)
        co_return;
    std::vector<engine::Task<void>> updates;
    for (int32_t i = 0; i < _viewsCount - 1; ++i) {
        OfferView* view = _offerViewsArray[static_cast<std::size_t>(i)].Get();
        std::shared_ptr<OfferModel> offer = WindowOffer(s, i);
        if (view != nullptr && offer)
            updates.push_back(view->UpdateView(std::move(offer), true));
    }
    // The rebuilds are gathered and awaited together, so this step ends when the slowest tile is
    // done.
    auto all = engine::WhenAll(updates);
    co_await all;
}

// Runs the steps strictly in turn, and stops after any wait during which the view was destroyed.
// The close and action buttons are off from the claim until the tiles hold their new offers, so
// the player cannot act on a row that is still moving.
engine::Task<void> SnakeTemplateView::AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                                     int32_t) {
    engine::Ref<SnakeTemplateView> self(this);
    auto preparing = PrepareIncomingOfferView();
    co_await preparing;
    if (!self)
        co_return;
    SetCloseButtonActive(false);
    SetActionButtonActive(false);
    // The redeemed offer is still in tile 0 and the next one in tile 1, whatever the step number.
    // That is why the claim plays on 0 and the unlock below on 1.
    auto redeeming = AnimateRedeemCurrentOffer(0);
    co_await redeeming;
    if (!self)
        co_return;
    auto filling = AnimateProgressBar();
    co_await filling;
    if (!self)
        co_return;
    auto moving = AnimateMoveToNextOffer(redeemedOfferStep);
    co_await moving;
    if (!self)
        co_return;
    auto unlocking = AnimateUnlockNewOffer(1);
    co_await unlocking;
    if (!self)
        co_return;
    DisableOffersAtSnakeEnd();
    // The offers shift along the row only now: what was unlocked in tile 1 is bound to tile 0
    // before the idle trigger is set.
    auto updating = UpdateOfferViews();
    co_await updating;
    if (!self)
        co_return;
    SetCloseButtonActive(true);
    RefreshButtons();
    if (AnimatorExtensions::HasTrigger(_animator.Get(), _triggerIdle))
        _animator->SetTrigger(_triggerIdle);
    // Raised last, so listeners find the tiles rebound and the buttons refreshed.
    InvokeFlowCompletedEvent();
}

engine::Task<void> SnakeTemplateView::AnimateRedeemCurrentOffer(int32_t) {
    if (OfferView* view = ViewAt(0)) {
        auto playing = view->TriggerAnimation(OfferState::Claimed);
        co_await playing;
    }
}

// The whole row moves by one animation on this object's animator, so the step number is not
// needed.
engine::Task<void> SnakeTemplateView::AnimateMoveToNextOffer(int32_t) {
    PlaySound(_soundBoxMove);
    auto moving = AnimatorExtensions::AwaitAnimationTrigger(_animator, _triggerMoveAllOffers);
    co_await moving;
}

engine::Task<void> SnakeTemplateView::AnimateUnlockNewOffer(int32_t) {
    if (OfferView* view = ViewAt(1)) {
        auto playing = view->TriggerAnimation(OfferState::Awaiting);
        co_await playing;
    }
}

void SnakeTemplateView::DisableOffersAtSnakeEnd() {
    // This value of RemainingCycles marks a chain without a use limit, for which no tile is
    // hidden.
    if (!_endlessOffersModel ||
        _endlessOffersModel->RemainingCycles == EndlessOffersModel::NO_USE_LIMIT_ERROR)
        return;
    const int32_t usesLeft = _endlessOffersModel->RemainingUsages();
    if (usesLeft >= _viewsCount)
        return;
    // One tile stays for each use left: with two uses and five tiles, tiles 2, 3 and 4 go off. A
    // negative count is treated as 0 and hides the whole row, which also keeps the index in range.
    for (int32_t i = usesLeft < 0 ? 0 : usesLeft; i < _viewsCount; ++i)
        if (OfferView* view = _offerViewsArray[static_cast<std::size_t>(i)].Get())
            view->GameObject().SetActive(false);
}

void SnakeTemplateView::PlaySound(const std::string& soundKey) {
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->PlaySound(soundKey, false);
}

}  // namespace EndlessOffers
