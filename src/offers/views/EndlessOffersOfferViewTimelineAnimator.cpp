/*
 * Turns an offer's state into animator triggers and sounds on the object that also carries the
 * tile. A transition is awaited until its animation ends, while an idle look is only set and left
 * to run. Initialize finds the animator and the tile; the goods award needs that tile, whereas the
 * idle path can find the animator by itself.
 */
#include "offers/views/EndlessOffersOfferViewTimelineAnimator.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "goods/views/QuarloGoodsListView.h"
#include "offers/views/EndlessOffersOfferView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/AnimatorExtensions.h"

namespace EndlessOffers {

void OfferViewTimelineAnimator::Initialize(const std::shared_ptr<OfferModel>&) {
    _animator = GameObject().GetComponent<engine::Animator>();
    _offerView = GameObject().GetComponent<OfferView>();
}

engine::Task<void> OfferViewTimelineAnimator::PlayGoodsAwardAnimation() {
    PlaySound(_soundBoxAwardedTrail);
    QuarloGoodsListView* rewards = _offerView ? _offerView->RewardsGoodsView() : nullptr;
    if (rewards == nullptr)
        co_return;
    auto trails = rewards->PlaySecondaryTrails(nullptr, true);
    co_await trails;
}

// The trigger is taken by value, so the coroutine's frame owns the string and may move it on.
engine::Task<void> OfferViewTimelineAnimator::AwaitTrigger(std::string trigger) {
    if (!_animator)
        co_return;
    auto playing = AnimatorExtensions::AwaitAnimationTrigger(_animator, std::move(trigger));
    co_await playing;
}

engine::Task<void> OfferViewTimelineAnimator::PlayStateTransition(OfferState state, int32_t) {
    engine::Ref<OfferViewTimelineAnimator> self(this);
    switch (state) {
        // The goods fly out first, and the tile changes to its claimed look only when that award
        // has ended.
        case OfferState::Claimed: {
            auto award = PlayGoodsAwardAnimation();
            co_await award;
            // The view can be destroyed while the goods fly. The sound and trigger names read
            // below are its members, so the transition ends here once the reference is empty.
            if (self.Get() == nullptr)
                co_return;
            PlaySound(_soundBoxButtonV);
            auto playing = AwaitTrigger(_triggerAwaitingToClaimed);
            co_await playing;
            break;
        }
        case OfferState::Awaiting: {
            PlaySound(_soundBoxUnlock);
            auto playing = AwaitTrigger(_triggerLockedToAwaiting);
            co_await playing;
            break;
        }
        case OfferState::Locked: {
            auto playing = AwaitTrigger(_triggerReactivation);
            co_await playing;
            break;
        }
    }
}

void OfferViewTimelineAnimator::PlayIdleAnimation(OfferState state) {
    // An idle look may be asked for before Initialize has run, so a missing animator is looked up
    // here.
    if (!_animator)
        _animator = GameObject().GetComponent<engine::Animator>();
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        return;
    switch (state) {
        case OfferState::Claimed:
            animator->SetTrigger(_triggerIdleClaimed);
            break;
        case OfferState::Locked:
            animator->SetTrigger(_triggerIdleLocked);
            break;
        case OfferState::Awaiting:
            PlaySound(_soundBoxIdle);
            animator->SetTrigger(_triggerIdleAwaiting);
            break;
    }
}

void OfferViewTimelineAnimator::PlaySound(const std::string& soundKey) {
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->PlaySound(soundKey, false, {});
}

}  // namespace EndlessOffers
