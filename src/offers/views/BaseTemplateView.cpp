/*
 * Binds a model's offers to the OfferView children of a popup template and animates redemptions.
 * Start subscribes to the model, fills the views and positions the template at the current step.
 * Each OfferRedeemedEvent then starts a flow that plays the claim, any move, and an unlock or a
 * reset, before it refreshes the buttons and reports completion. offerViewsArray and boundOffers
 * run in parallel: entry i of the second is the offer index shown by view i.
 */
#include "offers/views/BaseTemplateView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSZoneActions.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "offers/views/OfferView.h"
#include "platform/logging/QuarloLogger.h"

namespace IncrementalOffers {

// Stores the model without subscribing to it; that happens in Initialize, so a model set after
// Start is not followed until Initialize runs again.
void BaseTemplateView::InitializeModel(std::shared_ptr<IncrementalOffer> offer) {
    StopFollowing();
    model = std::move(offer);
}

void BaseTemplateView::Start() {
    Initialize();
}

void BaseTemplateView::Destroyed() {
    if (cancellationTokenSource)
        cancellationTokenSource->Cancel();
    // The model is shared and may outlive this view, so a subscription left behind would call a
    // destroyed object.
    StopFollowing();
}

void BaseTemplateView::Follow() {
    StopFollowing();
    // Kept apart from model so that StopFollowing unsubscribes from the object that was subscribed
    // to, even after model has changed.
    followed = model;
    if (followed)
        followed->OfferRedeemedEvent.Add(this, &BaseTemplateView::AnimateOfferRedemptionFlow);
}

void BaseTemplateView::StopFollowing() {
    if (followed)
        followed->OfferRedeemedEvent.Remove(this, &BaseTemplateView::AnimateOfferRedemptionFlow);
    followed.reset();
}

void BaseTemplateView::Initialize() {
    Follow();
    if (offerViewsContainer.Get() == nullptr)
        offerViewsContainer = GameObject().RectTransformOrNull();
    if (!model)
        return;
    PopulateOffers(model);
    InitializeAtChildIndex(model->CurrentOfferStep);
}

void BaseTemplateView::PopulateOffers(const std::shared_ptr<IncrementalOffer>& offers) {
    offerViewsArray.clear();
    // The order in which the children are returned decides which offer each view shows.
    for (OfferView* view : GameObject().GetComponentsInChildren<OfferView>())
        offerViewsArray.emplace_back(view);
    // -1 marks a view without an offer: 5 views and 3 offers end as 0, 1, 2, -1, -1, and
    // RefreshButtons skips the last two.
    boundOffers.assign(offerViewsArray.size(), -1);
    if (!offers)
        return;
    const int32_t count = static_cast<int32_t>(offers->OffersList.size());
    if (count > static_cast<int32_t>(offerViewsArray.size()))
        QuarloLogger::Warn("Incremental offer template has " +
                           std::to_string(offerViewsArray.size()) + " offer views for " +
                           std::to_string(count) + " offers; the offers past them are not shown.");
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(offerViewsArray.size()); ++i) {
        boundOffers[static_cast<std::size_t>(i)] = i;
        // Not awaited, so this method can return before the views have finished initializing.
        engine::Forget(offerViewsArray[static_cast<std::size_t>(i)]->Initialize(
                           offers->OffersList[static_cast<std::size_t>(i)],
                           claimedOffersVisuallyLocked, ActionIdAt(i)),
                       "OfferView.Initialize");
    }
}

void BaseTemplateView::AnimateOfferRedemptionFlow(int32_t redeemedOfferStep,
                                                  int32_t nextOfferStep) {
    engine::Forget(AnimateOfferRedemptionFlowTask(redeemedOfferStep, nextOfferStep),
                   "IncrementalOffers.AnimateOfferRedemptionFlow");
}

engine::Task<void> BaseTemplateView::AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                                    int32_t nextOfferStep) {
    // The view can be destroyed while an animation plays, so self is tested after each await
    // before members are touched again.
    engine::Ref<BaseTemplateView> self(this);
    auto redeeming = AnimateRedeemCurrentOffer(redeemedOfferStep);
    co_await redeeming;
    if (self.Get() == nullptr)
        co_return;
    // Three cases: step 2 to 2 unlocks the same view again without a move, 1 to 2 moves and then
    // unlocks, and 2 to 0 moves back and then resets the view.
    if (redeemedOfferStep == nextOfferStep) {
        auto unlocking = AnimateUnlockNewOffer(redeemedOfferStep);
        co_await unlocking;
    } else {
        auto moving = AnimateMoveToNextOffer(nextOfferStep);
        co_await moving;
        if (self.Get() == nullptr)
            co_return;
        if (nextOfferStep > redeemedOfferStep) {
            auto unlocking = AnimateUnlockNewOffer(nextOfferStep);
            co_await unlocking;
        } else {
            auto resetting = AnimateResetView();
            co_await resetting;
        }
    }
    if (self.Get() == nullptr)
        co_return;
    // Buttons take their new state just once the animations are over. The completion call comes
    // last because it may close the offer.
    RefreshButtons();
    InvokeFlowCompletedEvent();
}

engine::Task<void> BaseTemplateView::AnimateRedeemCurrentOffer(int32_t currentStep) {
    OfferView* view = ViewAt(currentStep);
    if (view == nullptr)
        co_return;
    // Guards the view across the await, as the flow's own self does for the template.
    engine::Ref<OfferView> kept(view);
    auto playing = view->TriggerAnimation(Offer::OfferState::Claimed);
    co_await playing;
    if (kept.Get() != nullptr)
        kept->SetIdleAnimationState(claimedOffersVisuallyLocked ? Offer::OfferState::Locked
                                                                : Offer::OfferState::Claimed);
}

engine::Task<void> BaseTemplateView::AnimateUnlockNewOffer(int32_t nextStep) {
    OfferView* view = ViewAt(nextStep);
    if (view == nullptr)
        co_return;
    auto playing = view->TriggerAnimation(Offer::OfferState::Awaiting);
    co_await playing;
}

void BaseTemplateView::InvokeFlowCompletedEvent() {
    // Raised before the close, so subscribers run ahead of it. Just 0 cycles left closes the
    // offer; the -1 of a zone without a use limit does not.
    AnimationFlowCompletedEvent.Invoke();
    if (model && model->RemainingCycles == 0)
        if (IncrementalOffersController* controller = IncrementalOffersController::Instance())
            controller->Close(model, true);
}

OfferView* BaseTemplateView::ViewAt(int32_t index) const {
    // Also tests the entry itself, since a view can be gone while its slot remains. Callers treat
    // null as nothing to animate and let the flow go on.
    if (index < 0 || index >= static_cast<int32_t>(offerViewsArray.size()) ||
        offerViewsArray[static_cast<std::size_t>(index)].Get() == nullptr) {
        QuarloLogger::Warn("Incremental offer template has no offer view at index " +
                           std::to_string(index) + "; its animation is skipped.");
        return nullptr;
    }
    return offerViewsArray[static_cast<std::size_t>(index)].Get();
}

int32_t BaseTemplateView::ActionIdAt(int32_t offerIndex) const {
    std::shared_ptr<IMSAction> action =
        model ? IMSZoneActions::ActionAt(model->IZone.get(), offerIndex) : nullptr;
    // 0 stands for no model or no action at that index.
    return action ? action->Id() : 0;
}

void BaseTemplateView::RefreshButtons() {
    if (!model)
        return;
    for (std::size_t i = 0; i < offerViewsArray.size() && i < boundOffers.size(); ++i) {
        const int32_t k = boundOffers[i];
        OfferView* view = offerViewsArray[i].Get();
        // The index is checked against the current list, which may be shorter than when the views
        // were bound.
        if (view == nullptr || k < 0 || k >= static_cast<int32_t>(model->OffersList.size()))
            continue;
        view->SetButtonInteractable(model->OffersList[static_cast<std::size_t>(k)].State);
    }
}

}  // namespace IncrementalOffers
