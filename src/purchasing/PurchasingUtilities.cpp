#include "purchasing/PurchasingUtilities.h"

#include <charconv>
#include <string>

#include "goods/QuarloGoodsJsonParser.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// A number, or a text that holds one; 0 for anything else.
double NumberOf(const engine::Json* value) {
    if (value == nullptr)
        return 0;
    if (value->is_number())
        return value->get<double>();
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        double parsed = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (result.ec == std::errc())
            return parsed;
    }
    return 0;
}

int32_t IntegerOf(const engine::Json* value) {
    if (auto integer = LenientJson::Int32(value))
        return *integer;
    return static_cast<int32_t>(NumberOf(value));
}

const engine::Json* ArrayMember(const engine::Json* object, const char* key) {
    const engine::Json* member = LenientJson::Member(object, key);
    return member != nullptr && member->is_array() ? member : nullptr;
}

}  // namespace

std::optional<IMSPODynamicContent> PurchasingUtilities::ParsePODynamicContent(
    const engine::Json* json) {
    if (json == nullptr || !json->is_object()) {
        QuarloLogger::Error("Cannot parse purchase offer dynamic content: it is not an object.");
        return std::nullopt;
    }
    IMSPODynamicContent content;
    const engine::Json* goods = ArrayMember(json, "gSLt");
    if (goods == nullptr)
        goods = ArrayMember(json, "gLt");
    if (goods != nullptr)
        content.Goods = QuarloGoodsJsonParser::ParseGoodsList(*goods);
    if (const engine::Json* cost = ArrayMember(json, "cGLt"))
        content.GoodsCost = QuarloGoodsJsonParser::ParseGoodsList(*cost);
    content.Cost = NumberOf(LenientJson::Member(json, "cot"));
    content.PercentageMore = IntegerOf(LenientJson::Member(json, "pMe"));
    content.CrossCost = NumberOf(LenientJson::Member(json, "cCot"));
    content.DiscountPercentage = IntegerOf(LenientJson::Member(json, "cDit"));
    return content;
}
