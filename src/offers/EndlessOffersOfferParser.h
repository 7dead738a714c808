#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "messaging/IMSFeatureTierStageStatus.h"
#include "offers/EndlessOffersOfferState.h"
#include "purchasing/OfferType.h"

class IMSAction;
class IMSBaseFeatureModel;
class IMSEndlessOffersFeatureModel;
class IMSInteractionZone;
class OfferModel;

namespace EndlessOffers {

// Reads the chain of an endless offer from its zone and the zone's feature
// plan: one offer per stage of the plan's tier, in stage order, each from
// the zone action its stage names (its type from the action id, its package
// from the action's first value, its content from the action's purchase-offer
// content) and in the state of the stage's status. A plan that cannot be
// read gives none with an Error line. Main thread only.
class OfferParser {
public:
    using StageStates = std::map<int32_t, OfferState>;
    using Offers = std::vector<std::shared_ptr<OfferModel>>;

    OfferParser() = delete;

    // One offer per stage; none (with an Error line) for a stage status other
    // than 'A', 'L' and 'O', two stages naming one action, or a stage whose
    // action the zone lacks.
    static std::optional<Offers> GetOffersFromIZone(
        const IMSInteractionZone& iZone, const IMSEndlessOffersFeatureModel& featureModel);
    // Each stage's action index to the state of its status; none with an
    // Error line as above.
    static std::optional<StageStates> GetStageStatusesDictionary(
        const IMSBaseFeatureModel& featureModel);
    // The state known for actionIndex; else Awaiting at the active index and
    // Locked elsewhere.
    static OfferState GetInferredOfferState(int32_t actionIndex, int32_t activeOfferIndex,
                                            const StageStates& knownOfferStates);
    // The offer of imsAction at actionIndex; null with an Error line for no
    // action. Content that cannot be read gives an offer without content.
    static std::shared_ptr<OfferModel> ParseOffer(OfferState state, int32_t actionIndex,
                                                  const IMSAction* imsAction);
    // 'A' Claimed, 'L' Locked, 'O' Awaiting; none for any other status.
    static std::optional<OfferState> GetIMSFeatureTierStateAsOfferState(
        IMSFeatureTierStageStatus tierStageStatus);
    // 2 Purchase, 90 Exchange, 26 Video, 18 and 36 Bonus; any other id is a
    // Purchase, with an Error line.
    static OfferType GetOfferType(int32_t actionId);
};

}  // namespace EndlessOffers
