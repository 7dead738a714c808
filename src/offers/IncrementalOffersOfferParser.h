#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "offers/Offer.h"

class IMSInteractionZone;

namespace IncrementalOffers {

// Reads the ladder of an incremental offer from its zone: the step from the
// zone's optional parameter "stp", and one offer per zone action from the
// action's dynamic content (price "cot", undiscounted price "cCot", goods
// "gLt"). Main thread only.
class OfferParser {
public:
    static constexpr const char* OPTIONAL_PARAM_KEY_STEP = "stp";
    static constexpr const char* KEY_OFFER_COST = "cot";
    static constexpr const char* KEY_OFFER_FULL_COST = "cCot";
    static constexpr const char* KEY_GOODS_LIST = "gLt";

    OfferParser() = delete;

    // The optional parameter key as a decimal integer; 0 with an Error line
    // when the zone lacks it or it is not an integer.
    static int32_t GetOptionalInt(const IMSInteractionZone& iZone, const std::string& key);
    // One offer per zone action, in order; none (with an Error line naming
    // the action) when an action cannot be read.
    static std::optional<std::vector<Offer>> GetOffersFromIZone(const IMSInteractionZone& iZone,
                                                                int32_t currentStep);
    // The offer of one action's dynamic content; none when it holds no goods
    // array "gLt". A missing or unreadable price reads as 0.
    static std::optional<Offer> ParseOffer(int32_t currentStep, int32_t stepIndex,
                                           const engine::Json& json);
};

}  // namespace IncrementalOffers
