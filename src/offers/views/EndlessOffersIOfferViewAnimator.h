#pragma once

#include <cstdint>
#include <memory>

#include "engine/tasks/Task.h"
#include "offers/EndlessOffersOfferState.h"

class OfferModel;

namespace EndlessOffers {

// How an endless offer tile animates: its idle look per state and the
// transitions into a state. The tile finds it on its own object; a
// transition's task completes when what it plays has ended.
class IOfferViewAnimator {
public:
    virtual ~IOfferViewAnimator() = default;

    virtual void Initialize(const std::shared_ptr<OfferModel>& offerModel) = 0;
    virtual engine::Task<void> PlayStateTransition(OfferState state, int32_t offerIndex) = 0;
    virtual void PlayIdleAnimation(OfferState state) = 0;

protected:
    IOfferViewAnimator() = default;
};

}  // namespace EndlessOffers
