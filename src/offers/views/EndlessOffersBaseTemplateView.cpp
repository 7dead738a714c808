/*
 * Runs the redemption animations of an endless chain's popup. InitializeModel only stores the
 * chain; Start subscribes to it and fills the tiles, and each redemption event then starts a
 * detached flow of claim, move and unlock. RunFlow wraps that sequence to deal with its failures.
 * A flow can outlast the popup, so coroutines that use members after a wait hold a Ref and test it
 * first.
 */
#include "offers/views/EndlessOffersBaseTemplateView.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/ui/Button.h"
#include "offers/EndlessOffersModel.h"
#include "offers/views/EndlessOffersOfferView.h"
#include "offers/views/EndlessOffersProgressBarView.h"
#include "offers/views/EndlessOffersRewardsOverlayView.h"
#include "offers/views/OfferButtonView.h"
#include "platform/logging/QuarloLogger.h"

namespace EndlessOffers {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Call this before Start. A chain set later is neither followed nor shown on the tiles until
// Initialize runs again.
void BaseTemplateView::InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) {
    _endlessOffersModel = std::move(endlessOffersModel);
}

void BaseTemplateView::Start() {
    Initialize();
}

void BaseTemplateView::Destroyed() {
    // The source is optional, so a template that created none has nothing to cancel.
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    StopFollowing();
}

void BaseTemplateView::Follow() {
    // Keeps a repeated Initialize from adding the handler twice, which would start two flows for
    // one redemption.
    StopFollowing();
    // Remembers which chain holds the handler, so StopFollowing reaches the right one even after
    // InitializeModel has stored another.
    _followed = _endlessOffersModel;
    if (_followed)
        _followed->OfferRedeemedEvent.Add(this, &BaseTemplateView::AnimateOfferRedemptionFlow);
}

void BaseTemplateView::StopFollowing() {
    if (_followed)
        _followed->OfferRedeemedEvent.Remove(this, &BaseTemplateView::AnimateOfferRedemptionFlow);
    _followed.reset();
}

void BaseTemplateView::Initialize() {
    Follow();
    if (_endlessOffersModel)
        PopulateOffers(_endlessOffersModel);
}

// Pairs offer i with tile i up to the shorter list: 5 offers on 3 tiles bind 0 to 2 and warn,
// while 2 offers on 3 tiles leave the last tile as it was. The tiles' tasks are detached, so their
// goods may still be building when this returns.
void BaseTemplateView::PopulateOffers(const std::shared_ptr<EndlessOffersModel>& model) {
    if (!model)
        return;
    const std::size_t count = model->OffersList.size();
    if (count > _offerViewsArray.size())
        QuarloLogger::Warn("Endless offers template has " +
                           std::to_string(_offerViewsArray.size()) + " offer views for " +
                           std::to_string(count) + " offers; the offers past them are not shown.");
    for (std::size_t i = 0; i < count && i < _offerViewsArray.size(); ++i)
        if (OfferView* view = _offerViewsArray[i].Get())
            engine::Forget(view->Initialize(model->OffersList[i]), "EndlessOffers.OfferView");
}

void BaseTemplateView::AnimateOfferRedemptionFlow(int32_t redeemedOfferStep,
                                                  int32_t nextOfferStep) {
    engine::Forget(RunFlow(redeemedOfferStep, nextOfferStep),
                   "EndlessOffers.AnimateOfferRedemptionFlow");
}

engine::Task<void> BaseTemplateView::RunFlow(int32_t redeemedOfferStep, int32_t nextOfferStep) {
    engine::Ref<BaseTemplateView> self(this);
    // The outcome is carried out of the handlers so that failure and cancellation share the
    // recovery below; only a failure is logged.
    std::string failure;
    bool canceled = false;
    try {
        auto flow = AnimateOfferRedemptionFlowTask(redeemedOfferStep, nextOfferStep);
        co_await flow;
        // A finished flow leaves here, since the flow task has already given the buttons back
        // itself.
        co_return;
    } catch (const engine::OperationCanceled&) {
        // A view the flow waited on went away with the popup.
        canceled = true;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    // The player is never left in a popup whose buttons are all dead.
    if (!canceled)
        QuarloLogger::Error("Endless offers animation flow " + std::to_string(redeemedOfferStep) +
                            " -> " + std::to_string(nextOfferStep) + " failed: " + failure);
    // A cancelled flow may find the template still alive, and then its buttons are restored too. A
    // destroyed template must not be touched.
    if (!self)
        co_return;
    SetCloseButtonActive(true);
    RefreshButtons();
}

// The steps run strictly in turn, each awaited before the next is created. If the template goes
// during a wait, the flow ends quietly, with no event and no button changes.
engine::Task<void> BaseTemplateView::AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                                    int32_t nextOfferStep) {
    engine::Ref<BaseTemplateView> self(this);
    SetCloseButtonActive(false);
    SetActionButtonActive(false);
    auto redeeming = AnimateRedeemCurrentOffer(redeemedOfferStep);
    co_await redeeming;
    if (!self)
        co_return;
    auto moving = AnimateMoveToNextOffer(nextOfferStep);
    co_await moving;
    if (!self)
        co_return;
    // With no next offer the step is NO_ACTIVE_OFFERS; ViewAt then gives null and this step ends
    // at once.
    auto unlocking = AnimateUnlockNewOffer(nextOfferStep);
    co_await unlocking;
    if (!self)
        co_return;
    SetCloseButtonActive(true);
    RefreshButtons();
    // Comes last, so handlers of the event find the buttons already set.
    InvokeFlowCompletedEvent();
}

engine::Task<void> BaseTemplateView::AnimateRedeemCurrentOffer(int32_t currentStep) {
    OfferView* view = ViewAt(currentStep);
    if (view == nullptr)
        co_return;
    // The tile can go while its transition plays, so the plain pointer is not used after the wait.
    engine::Ref<OfferView> kept(view);
    auto playing = view->TriggerAnimation(OfferState::Claimed);
    co_await playing;
    if (kept)
        kept->SetIdleAnimationState(OfferState::Claimed);
}

engine::Task<void> BaseTemplateView::AnimateProgressBar() {
    ProgressBarView* bar = _progressBarView.Get();
    RewardsOverlayView* overlay = rewardsOverlayView.Get();
    if (bar == nullptr || overlay == nullptr) {
        // Each value answers "is it missing": a null bar beside a present overlay logs True, then
        // False.
        QuarloLogger::WarnFormat(
            "Endless offers template is missing a progress bar ({0}) or rewards overlay({1})",
            TrueFalse(bar == nullptr), TrueFalse(overlay == nullptr));
        co_return;
    }
    engine::Ref<BaseTemplateView> self(this);
    engine::Ref<RewardsOverlayView> kept(overlay);
    auto filling = bar->FillProgressBar();
    co_await filling;
    if (!self || !kept || !_endlessOffersModel)
        co_return;
    // Read only after the fill, so the list is the chain's at that moment. With no list or an
    // empty one, the overlay is not opened.
    const std::optional<QuarloGoodsList>& rewards =
        _endlessOffersModel->ProgressBarAccumulatedRewards;
    if (!rewards || rewards->Goods.empty())
        co_return;
    auto showing = kept->ShowRewards(*rewards);
    co_await showing;
    // Only the overlay is used from here on, so only it is tested.
    if (!kept)
        co_return;
    auto closing = kept->AwaitClose();
    co_await closing;
}

// Unlike the claim, this sets no idle look after the transition.
engine::Task<void> BaseTemplateView::AnimateUnlockNewOffer(int32_t nextStep) {
    OfferView* view = ViewAt(nextStep);
    if (view == nullptr)
        co_return;
    auto playing = view->TriggerAnimation(OfferState::Awaiting);
    co_await playing;
}

void BaseTemplateView::InvokeFlowCompletedEvent() {
    // The answer is asked for when the flow ends, so an override of ShouldClosePopup can judge by
    // the chain's state after the redemption.
    AnimationFlowCompletedEvent.Invoke(ShouldClosePopup());
}

bool BaseTemplateView::ShouldClosePopup() const {
    return false;
}

void BaseTemplateView::SetCloseButtonActive(bool isActive) {
    if (engine::Button* button = _closeButton.Get())
        button->SetInteractable(isActive);
}

void BaseTemplateView::SetActionButtonActive(bool isActive) {
    // An empty entry is skipped but still counts as one of the two; a shorter list ends the loop
    // early.
    for (std::size_t i = 0; i < 2 && i < _offerViewsArray.size(); ++i)
        if (OfferView* view = _offerViewsArray[i].Get())
            view->SetActionButtonActive(isActive);
}

OfferView* BaseTemplateView::ViewAt(int32_t index) const {
    // Tested before the range check, because a spent chain is an ordinary case and should not log
    // a warning.
    if (index == EndlessOffersModel::NO_ACTIVE_OFFERS)
        return nullptr;
    // With 3 tiles, 0 to 2 are valid; index 3 or an empty entry warns, and the null result makes
    // the caller skip its animation.
    if (index < 0 || index >= static_cast<int32_t>(_offerViewsArray.size()) ||
        _offerViewsArray[static_cast<std::size_t>(index)].Get() == nullptr) {
        QuarloLogger::Warn("Endless offers template has no offer view at index " +
                           std::to_string(index) + "; its animation is skipped.");
        return nullptr;
    }
    return _offerViewsArray[static_cast<std::size_t>(index)].Get();
}

void BaseTemplateView::RefreshButtons() {
    for (const engine::Ref<OfferView>& tile : _offerViewsArray) {
        OfferView* view = tile.Get();
        // A tile without an offer has no state to set its button from, so it is left alone.
        if (view == nullptr || !view->ShownOffer())
            continue;
        if (OfferButtonView* button = view->ActionButton())
            button->SetButtonInteractable(_endlessOffersModel, view->ShownOffer());
    }
}

}  // namespace EndlessOffers
