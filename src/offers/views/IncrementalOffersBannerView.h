#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

class IMSInteractionZone;
class IncrementalOffer;

namespace engine {
class Transform;
}

// The lobby banner of an incremental offer: shows its "FreeContainer" child
// exactly while the offer's current step is free and not a rewarded video,
// and follows the offer's redemptions. The banner's zone names the popup's
// zone by its first child id; without a model of that zone the label stays
// as the banner's asset has it.
class IncrementalOffersBannerView : public engine::Component {
public:
    static constexpr const char* FREE_CONTAINER = "FreeContainer";

    void Initialize(std::shared_ptr<IMSInteractionZone> bannerZone);
    // Applies the free label again.
    void UpdateView();
    void OnOfferUpdate(int32_t redeemedOfferStep, int32_t nextOfferStep);
    void HandleFreeLabel();
    // A direct child of that name first, then each child's tree in order;
    // null for a null parent or no match.
    static engine::Transform* FindDeepChild(engine::Transform* parent, const char* name);

protected:
    void Destroyed() override;

private:
    void StopFollowing();

    std::shared_ptr<IMSInteractionZone> _iZone;
    std::shared_ptr<IncrementalOffer> _incrementalOfferModel;
};
