/*
 * Turns a purchase offer's loosely typed JSON into typed content. ParsePODynamicContent first
 * finds the goods array, since without one there is no content, and then reads the costs and
 * percentages, where a missing or odd value costs no more than a 0. The anonymous helpers absorb
 * differences in shape: numbers written as text, and goods given as one array or as several.
 */
#include "purchasing/PurchasingUtilities.h"

#include <charconv>
#include <string>

#include "goods/QuarloGoodsJsonParser.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// A number, or a text that holds one; 0 for anything else (a Warn line for a
// value of another kind).
double NumberOf(const engine::Json* json, const char* key) {
    const engine::Json* value = LenientJson::Member(json, key);
    if (value == nullptr || value->is_null())
        return 0;
    if (value->is_number())
        return value->get<double>();
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        double parsed = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text has to be the number: "4.99" gives 4.99, while "4.99 USD" stops at the
        // space and falls through to the Warn line and 0.
        if (result.ec == std::errc() && result.ptr == text.data() + text.size())
            return parsed;
    }
    QuarloLogger::WarnFormat(
        "Purchase offer dynamic content: \"{0}\" is not a number and reads as 0.", key);
    return 0;
}

int32_t IntegerOf(const engine::Json* json, const char* key) {
    if (auto integer = LenientJson::Int32(LenientJson::Member(json, key)))
        return *integer;
    // What the direct 32-bit read does not give is read as a double and cut towards zero, so a
    // 12.7 that comes this way becomes 12.
    return static_cast<int32_t>(NumberOf(json, key));
}

// The goods arrays of "gSLt" when it has a non-empty text, else the one
// array of "gLt"; null when neither is there.
const engine::Json* GoodsSource(const engine::Json* json, bool& nested) {
    const engine::Json* nestedGoods = LenientJson::Member(json, "gSLt");
    const bool emptyText =
        nestedGoods != nullptr &&
        (nestedGoods->is_null() ||
         (nestedGoods->is_string() && nestedGoods->get_ref<const std::string&>().empty()));
    // A "gSLt" with something in it decides the matter even when it is not an array: the result is
    // then null and "gLt" is not tried.
    if (nestedGoods != nullptr && !emptyText) {
        nested = true;
        return nestedGoods->is_array() ? nestedGoods : nullptr;
    }
    nested = false;
    const engine::Json* goods = LenientJson::Member(json, "gLt");
    return goods != nullptr && goods->is_array() ? goods : nullptr;
}

}  // namespace

std::optional<IMSPODynamicContent> PurchasingUtilities::ParsePODynamicContent(
    const engine::Json* json) {
    if (json == nullptr || !json->is_object()) {
        QuarloLogger::Error(
            "Tried parsing a null JSON as PO Dynamic Content. <b>This means there's bad IMS "
            "configuration.</b>");
        return std::nullopt;
    }
    bool nested = false;
    const engine::Json* goods = GoodsSource(json, nested);
    // Null stands for absent or of the wrong kind, not for empty: a "gLt" of [] passes and goes on
    // to the parser.
    if (goods == nullptr) {
        QuarloLogger::Error(
            "Cannot read purchase offer dynamic content: it has neither a \"gSLt\" array of goods "
            "arrays nor a \"gLt\" goods array.");
        return std::nullopt;
    }
    IMSPODynamicContent content;
    content.Goods =
        nested ? ParseNewGoodsList(*goods) : QuarloGoodsJsonParser::ParseGoodsList(*goods);
    if (const engine::Json* cost = LenientJson::Member(json, "cGLt");
        cost != nullptr && cost->is_array())
        content.GoodsCost = QuarloGoodsJsonParser::ParseGoodsList(*cost);
    content.Cost = NumberOf(json, "cot");
    content.PercentageMore = IntegerOf(json, "pMe");
    content.CrossCost = NumberOf(json, "cCot");
    content.DiscountPercentage = IntegerOf(json, "cDit");
    return content;
}

QuarloGoodsList PurchasingUtilities::ParseNewGoodsList(const engine::Json& goodsJsonArray) {
    QuarloGoodsList list;
    for (const QuarloGoodsList& inner :
         QuarloGoodsJsonParser::ParseMultipleGoodsLists(goodsJsonArray))
        list.AccumulateGoods(inner, false);
    return list;
}
