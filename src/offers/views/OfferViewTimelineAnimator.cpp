/*
 * Plays a tile's idle states, transitions and sounds on the engine animator of its own object.
 * Initialize stores a copy of the offer, whose goods the award step later hands to the goods
 * adapter. A transition to Claimed waits for that award before it animates; the other two go
 * straight to their animation.
 */
#include "offers/views/OfferViewTimelineAnimator.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "offers/IncrementalOffersController.h"
#include "offers/views/OfferAnimationUtils.h"
#include "offers/views/OfferView.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"

namespace IncrementalOffers {

void OfferViewTimelineAnimator::Initialize(const Offer& shown) {
    animator = GameObject().GetComponent<engine::Animator>();
    view = GameObject().GetComponent<OfferView>();
    offer = shown;
}

// Looks the animator up on demand, so idles and transitions also find it when Initialize has not
// run or found none.
engine::Animator* OfferViewTimelineAnimator::FindAnimator() {
    if (animator.Get() == nullptr)
        animator = GameObject().GetComponent<engine::Animator>();
    return animator.Get();
}

engine::Task<void> OfferViewTimelineAnimator::PlayGoodsAwardAnimation(std::function<void()>) {
    // Played before the adapter check, so the sound does not depend on there being goods to award.
    PlaySound(SOUND_AWARDED_TRAIL);
    IncrementalOffersController* controller = IncrementalOffersController::Instance();
    IGoodsGameAdapter* goods = controller == nullptr ? nullptr : controller->GoodsGameAdapter();
    if (goods == nullptr || !offer)
        co_return;
    // Completed from the adapter's callback through a captured copy; PlayStateTransition stays in
    // its Claimed case until then.
    engine::TaskCompletionSource<void> claimed;
    goods->OnGoodsClaimed(
        offer->GoodsList(), &GameObject().Transform(), [claimed] { claimed.TrySetResult(); }, true);
    auto waiting = claimed.Task();
    co_await waiting;
}

engine::Task<void> OfferViewTimelineAnimator::PlayStateTransition(
    Offer::OfferState state, int32_t, std::function<void()> onAnimComplete) {
    engine::Ref<OfferViewTimelineAnimator> self(this);
    switch (state) {
        case Offer::OfferState::Claimed: {
            auto award = PlayGoodsAwardAnimation({});
            co_await award;
            // The tile may be destroyed during the award. The transition then ends without calling
            // onAnimComplete.
            if (self.Get() == nullptr)
                co_return;
            PlaySound(SOUND_BUTTON_V);
            auto playing =
                AnimationUtils::AwaitAnimationState(FindAnimator(), ANIM_AWAITING_TO_CLAIMED);
            co_await playing;
            break;
        }
        case Offer::OfferState::Awaiting: {
            PlaySound(SOUND_UNLOCK);
            auto playing =
                AnimationUtils::AwaitAnimationState(FindAnimator(), ANIM_LOCKED_TO_AWAITING);
            co_await playing;
            break;
        }
        case Offer::OfferState::Locked: {
            auto playing = AnimationUtils::AwaitAnimationState(FindAnimator(), ANIM_REACTIVATE);
            co_await playing;
            break;
        }
    }
    // Reached after the animation of whichever state was played; an empty callback, as OfferView
    // passes, is skipped.
    if (onAnimComplete)
        onAnimComplete();
}

// Gets the state shown, not the offer's own: a Claimed offer displayed as Locked plays
// "IdleLocked". With no animator the early return also drops the idle sound, whereas transitions
// play their sounds regardless.
void OfferViewTimelineAnimator::PlayIdleAnimation(Offer::OfferState state) {
    engine::Animator* played = FindAnimator();
    if (played == nullptr)
        return;
    switch (state) {
        case Offer::OfferState::Claimed:
            played->Play(ANIM_IDLE_CLAIMED);
            break;
        case Offer::OfferState::Locked:
            played->Play(ANIM_IDLE_LOCKED);
            break;
        case Offer::OfferState::Awaiting:
            PlaySound(SOUND_IDLE);
            played->Play(ANIM_IDLE_AWAITING);
            break;
    }
}

// Without a controller or a sounds adapter the tile stays silent and its animations go on.
void OfferViewTimelineAnimator::PlaySound(const std::string& soundKey) {
    IncrementalOffersController* controller = IncrementalOffersController::Instance();
    if (ISoundsGameAdapter* sounds =
            controller == nullptr ? nullptr : controller->SoundsGameAdapter())
        sounds->PlayAudioClip(soundKey, false);
}

}  // namespace IncrementalOffers
