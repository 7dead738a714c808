/*
 * Shows a cyclic list of offers through a fixed set of tiles, where tile 0 is always the current
 * step. The tiles are not reassigned to new places; instead an animation shifts them, the offers
 * are bound again one step further on, and the animator returns to Idle. Initialize must run
 * first, because it collects the tiles and sizes the arrays that the binding methods index. First
 * binding is started without waiting and can be cancelled, while rebinding after a redemption is
 * awaited.
 */
#include "offers/views/SnakeTemplateView.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithCancellation.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "offers/views/OfferAnimationUtils.h"
#include "offers/views/OfferView.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace IncrementalOffers {

void SnakeTemplateView::Initialize() {
    // Without a container set, the template's own object is searched for tiles.
    if (offerViewsContainer.Get() == nullptr)
        offerViewsContainer = GameObject().RectTransformOrNull();
    offerViewsArray.clear();
    engine::GameObject& container =
        offerViewsContainer.Get() != nullptr ? offerViewsContainer->GameObject() : GameObject();
    for (OfferView* view :
         container.GetComponentsInChildren<OfferView>(engine::IncludeInactive::Yes))
        offerViewsArray.emplace_back(view);
    viewsCount = static_cast<int32_t>(offerViewsArray.size());
    // Sized before InitializeAtChildIndex, which writes to it by tile index; -1 means no offer
    // bound yet.
    boundOffers.assign(offerViewsArray.size(), -1);
    animator = GameObject().GetComponent<engine::Animator>();
    Follow();
    if (!model)
        return;
    InitializeAtChildIndex(model->CurrentOfferStep);
    if (cancellationTokenSource && cancellationTokenSource->IsCancellationRequested())
        return;
    DisableOffersAtSnakeEnd();
}

int32_t SnakeTemplateView::OfferAt(int32_t step, int32_t i) const {
    const int32_t n = model ? static_cast<int32_t>(model->OffersList.size()) : 0;
    if (n == 0)
        return -1;
    // The second modulo handles negative sums. With n = 4, step 3 and tile 2 give 5 % 4 = 1, while
    // step -1 and tile 0 give -1, then 3.
    return (((step + i) % n) + n) % n;
}

void SnakeTemplateView::InitializeAtChildIndex(int32_t currentStep) {
    // Cancels the bindings still running from an earlier call before emplace replaces their
    // source, so that an old one does not finish over a new one.
    if (cancellationTokenSource)
        cancellationTokenSource->Cancel();
    cancellationTokenSource.emplace();
    if (!model || model->OffersList.empty()) {
        QuarloLogger::Warn(
            "Incremental offer snake has no offers to show; its views stay unbound.");
        return;
    }
    for (int32_t i = 0; i < viewsCount; ++i) {
        OfferView* view = offerViewsArray[static_cast<std::size_t>(i)].Get();
        const int32_t k = OfferAt(currentStep, i);
        if (view == nullptr)
            continue;
        boundOffers[static_cast<std::size_t>(i)] = k;
        engine::Forget(engine::WithCancellation(
                           view->Initialize(model->OffersList[static_cast<std::size_t>(k)],
                                            claimedOffersVisuallyLocked, ActionIdAt(k)),
                           cancellationTokenSource->Token()),
                       "OfferView.Initialize");
    }
}

engine::Task<void> SnakeTemplateView::UpdateAtChildIndex(int32_t currentStep) {
    if (!model || model->OffersList.empty())
        co_return;
    std::vector<engine::Task<void>> updates;
    for (int32_t i = 0; i < viewsCount; ++i) {
        OfferView* view = offerViewsArray[static_cast<std::size_t>(i)].Get();
        const int32_t k = OfferAt(currentStep, i);
        if (view == nullptr)
            continue;
        boundOffers[static_cast<std::size_t>(i)] = k;
        updates.push_back(view->UpdateView(model->OffersList[static_cast<std::size_t>(k)],
                                           claimedOffersVisuallyLocked, ActionIdAt(k)));
    }
    auto all = engine::WhenAll(updates);
    co_await all;
}

engine::Task<void> SnakeTemplateView::AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                                     int32_t nextOfferStep) {
    engine::Ref<SnakeTemplateView> self(this);
    // The step arguments passed to these three animations are ignored: the window always starts at
    // the current offer, so tile 0 is claimed and tile 1 is opened.
    auto redeeming = AnimateRedeemCurrentOffer(0);
    co_await redeeming;
    if (self.Get() == nullptr)
        co_return;
    auto moving = AnimateMoveToNextOffer(redeemedOfferStep);
    co_await moving;
    if (self.Get() == nullptr)
        co_return;
    auto unlocking = AnimateUnlockNewOffer(1);
    co_await unlocking;
    if (self.Get() == nullptr)
        co_return;
    DisableOffersAtSnakeEnd();
    // With 4 offers and step 2 redeemed, tile 1 showed offer 3 and has moved into tile 0's place.
    // Binding to step 3 gives tile 0 that same offer, so the return to Idle below does not change
    // what the player sees there.
    auto updating = UpdateAtChildIndex(nextOfferStep);
    co_await updating;
    if (self.Get() == nullptr)
        co_return;
    if (animator.Get() != nullptr)
        animator->Play(ANIM_STATE_IDLE);
    RefreshButtons();
    InvokeFlowCompletedEvent();
}

engine::Task<void> SnakeTemplateView::AnimateRedeemCurrentOffer(int32_t) {
    if (OfferView* view = ViewAt(0)) {
        auto playing = view->TriggerAnimation(Offer::OfferState::Claimed);
        co_await playing;
    }
}

engine::Task<void> SnakeTemplateView::AnimateMoveToNextOffer(int32_t) {
    PlaySound(SOUND_MOVE_BOX);
    auto moving =
        AnimationUtils::AwaitAnimationState(animator.Get(), ANIM_STATE_MOVE_ALL_OFFERS_UP);
    co_await moving;
}

engine::Task<void> SnakeTemplateView::AnimateUnlockNewOffer(int32_t) {
    if (OfferView* view = ViewAt(1)) {
        auto playing = view->TriggerAnimation(Offer::OfferState::Awaiting);
        co_await playing;
    }
}

engine::Task<void> SnakeTemplateView::AnimateResetView() {
    if (animator.Get() != nullptr)
        animator->Play(ANIM_STATE_IDLE);
    co_return;
}

void SnakeTemplateView::DisableOffersAtSnakeEnd() {
    // Without a use limit the cycle has no end, so no tile is hidden.
    if (!model || model->RemainingCycles == IncrementalOffer::NO_USE_LIMIT_ERROR)
        return;
    const int32_t usesLeft = model->RemainingUsages();
    if (usesLeft >= viewsCount)
        return;
    // With 2 uses left and 5 tiles, tiles 2, 3 and 4 are hidden. A negative count starts at 0,
    // which hides them all and keeps the index valid.
    for (int32_t i = usesLeft < 0 ? 0 : usesLeft; i < viewsCount; ++i)
        if (OfferView* view = offerViewsArray[static_cast<std::size_t>(i)].Get())
            view->GameObject().SetActive(false);
}

void SnakeTemplateView::PlaySound(const std::string& soundKey) {
    // With no controller or no sound adapter the move simply plays silently.
    IncrementalOffersController* controller = IncrementalOffersController::Instance();
    if (ISoundsGameAdapter* sounds =
            controller == nullptr ? nullptr : controller->SoundsGameAdapter())
        sounds->PlayAudioClip(soundKey, false);
}

}  // namespace IncrementalOffers
