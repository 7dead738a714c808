#pragma once

#include <optional>

#include "engine/data/Json.h"
#include "purchasing/IMSPODynamicContent.h"

// Readers shared by the purchase flows.
class PurchasingUtilities {
public:
    PurchasingUtilities() = delete;

    // Reads purchase-offer dynamic content: Goods from "gSLt" (else "gLt"),
    // GoodsCost from the "cGLt" array (none when it is not an array), Cost
    // "cot", PercentageMore "pMe", CrossCost "cCot", DiscountPercentage
    // "cDit" (numbers, or texts holding numbers; 0 when missing). Null or a
    // non-object logs an Error line and gives none.
    static std::optional<IMSPODynamicContent> ParsePODynamicContent(const engine::Json* json);
};
