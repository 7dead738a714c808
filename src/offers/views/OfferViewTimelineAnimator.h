#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "offers/Offer.h"
#include "offers/views/IOfferViewAnimator.h"

namespace engine {
class Animator;
}

namespace IncrementalOffers {

class OfferView;

// The offer tile's animator: plays the idle state of the state shown and
// the transitions into a state on the engine animator of the same object,
// with the box sounds through the controller's sounds adapter. The
// template's animator data names the states below; their lengths time the
// transitions. Without an animator the idles do nothing and the
// transitions end at once.
class OfferViewTimelineAnimator : public engine::Component, public IOfferViewAnimator {
public:
    static constexpr const char* ANIM_IDLE_AWAITING = "IdleAwaiting";
    static constexpr const char* ANIM_IDLE_CLAIMED = "IdleClaimed";
    static constexpr const char* ANIM_IDLE_LOCKED = "IdleLocked";
    static constexpr const char* ANIM_LOCKED_TO_AWAITING = "LockedToAwaiting";
    static constexpr const char* ANIM_AWAITING_TO_CLAIMED = "AwaitingToClaimed";
    static constexpr const char* ANIM_REACTIVATE = "Reactivation";
    static constexpr const char* SOUND_IDLE = "BoxIdle";
    static constexpr const char* SOUND_AWARDED_TRAIL = "BoxAwardedTrail";
    static constexpr const char* SOUND_BUTTON_V = "BoxButtonV";
    static constexpr const char* SOUND_UNLOCK = "BoxUnlock";

    void Initialize(const Offer& offer) override;
    // Plays "BoxAwardedTrail", then the goods adapter's claim of the step's
    // goods from this tile; completes when the host calls back.
    engine::Task<void> PlayGoodsAwardAnimation(std::function<void()> onAnimComplete) override;
    engine::Task<void> PlayStateTransition(Offer::OfferState state, int32_t offerIndex,
                                           std::function<void()> onAnimComplete) override;
    void PlayIdleAnimation(Offer::OfferState state) override;
    void PlaySound(const std::string& soundKey);

private:
    engine::Animator* FindAnimator();

    engine::Ref<engine::Animator> animator;
    engine::Ref<OfferView> view;
    std::optional<Offer> offer;
};

}  // namespace IncrementalOffers
