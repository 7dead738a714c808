#pragma once

#include <optional>

#include "engine/data/Json.h"
#include "purchasing/IMSPODynamicContent.h"

// Readers shared by the purchase flows.
class PurchasingUtilities {
public:
    PurchasingUtilities() = delete;

    // Reads purchase-offer dynamic content: Goods from "gSLt" (an array of
    // goods arrays, flattened) unless it is absent or empty text, else from
    // the "gLt" goods array; GoodsCost from the "cGLt" array (none when it is
    // not an array); Cost "cot", PercentageMore "pMe", CrossCost "cCot",
    // DiscountPercentage "cDit" (numbers, or texts holding numbers; 0 when
    // missing, 0 with a Warn line when of another kind). Null, a non-object,
    // or content without its goods array logs an Error line and gives none.
    static std::optional<IMSPODynamicContent> ParsePODynamicContent(const engine::Json* json);
    // The goods of every array element that is itself a goods array, in
    // order, each kept as it is (equal kinds are not stacked; the inner
    // lists' flags are dropped).
    static QuarloGoodsList ParseNewGoodsList(const engine::Json& goodsJsonArray);
};
