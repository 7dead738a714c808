#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "offers/views/EndlessOffersIOfferViewAnimator.h"

namespace engine {
class Animator;
}

namespace EndlessOffers {

class OfferView;

// The endless tile's animator: sets the trigger of the state's idle look
// and of each transition on the engine animator of the same object, awaiting
// the state a transition leads to, with the box sounds through the audio
// controller. The trigger and sound names may be changed on the template.
// Without an animator the idles do nothing and the transitions end at once.
class OfferViewTimelineAnimator : public engine::Component, public IOfferViewAnimator {
public:
    std::string _triggerIdleAwaiting = "IdleAwaiting";
    std::string _triggerIdleClaimed = "IdleClaimed";
    std::string _triggerIdleLocked = "IdleLocked";
    std::string _triggerLockedToAwaiting = "LockedToAwaiting";
    std::string _triggerAwaitingToClaimed = "AwaitingToClaimed";
    std::string _triggerReactivation = "Reactivation";
    std::string _soundBoxIdle = "BoxIdle";
    std::string _soundBoxAwardedTrail = "BoxAwardedTrail";
    std::string _soundBoxButtonV = "BoxButtonV";
    std::string _soundBoxUnlock = "BoxUnlock";

    // Takes the animator and the tile of its own object; the offer is not
    // kept.
    void Initialize(const std::shared_ptr<OfferModel>& offerModel) override;
    // "BoxAwardedTrail", then the tile's goods fly out as secondary trails.
    engine::Task<void> PlayGoodsAwardAnimation();
    engine::Task<void> PlayStateTransition(OfferState state, int32_t offerIndex) override;
    void PlayIdleAnimation(OfferState state) override;
    void PlaySound(const std::string& soundKey);

private:
    engine::Task<void> AwaitTrigger(std::string trigger);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<OfferView> _offerView;
};

}  // namespace EndlessOffers
