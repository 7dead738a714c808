#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "offers/Offer.h"

namespace IncrementalOffers {

// How an offer tile animates: its looping idle look per state and the
// transitions between states. The tile finds it on its own object; each task
// completes when what it plays has ended.
class IOfferViewAnimator {
public:
    virtual ~IOfferViewAnimator() = default;

    virtual void Initialize(const Offer& offer) = 0;
    virtual engine::Task<void> PlayGoodsAwardAnimation(std::function<void()> onAnimComplete) = 0;
    virtual engine::Task<void> PlayStateTransition(Offer::OfferState state, int32_t offerIndex,
                                                   std::function<void()> onAnimComplete) = 0;
    virtual void PlayIdleAnimation(Offer::OfferState state) = 0;

protected:
    IOfferViewAnimator() = default;
};

}  // namespace IncrementalOffers
