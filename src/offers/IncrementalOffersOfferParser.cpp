/*
 * Turns a zone's action list into a ladder of offers whose positions match those of the actions.
 * GetOffersFromIZone walks the list and hands the content of each action to ParseOffer, which
 * forgives bad prices but insists on a goods array. One action without that array discards the
 * offers gathered so far, whereas a zone with no action list yields an empty ladder, so nullopt
 * and empty mean different things. GetOptionalInt stands apart and reads a single whole-number
 * parameter.
 */
#include "offers/IncrementalOffersOfferParser.h"

#include <charconv>
#include <string_view>

#include "goods/QuarloGoodsJsonParser.h"
#include "messaging/IMSInteractionZone.h"
#include "platform/logging/QuarloLogger.h"

namespace IncrementalOffers {

namespace {

// Blanks and one leading plus are stripped by hand because std::from_chars accepts neither: " +12
// " gives 12.
std::optional<int32_t> ParseDecimal(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12.5" stops at the point and "3000000000" overflows
    // int32_t, so both give nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A price as the server writes it: a number, or a number in text.
float PriceAt(const engine::Json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end())
        return 0;
    if (found->is_number())
        return found->get<float>();
    // std::from_chars ignores the locale and must consume all of the text here: "4.99" is read,
    // while "4,99" and "4.99 EUR" fall through to 0.
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size())
            return value;
    }
    return 0;
}

}  // namespace

int32_t OfferParser::GetOptionalInt(const IMSInteractionZone& iZone, const std::string& key) {
    // A missing parameter and unreadable text both end at the Error line below, and the caller
    // cannot tell their 0 from a stored "0".
    if (const std::optional<std::string> text = iZone.OptionalParam(key))
        if (const std::optional<int32_t> value = ParseDecimal(*text))
            return *value;
    QuarloLogger::Error("Could not find optional int " + key +
                        ". Please ensure the campaign was properly configured.");
    return 0;
}

std::optional<std::vector<Offer>> OfferParser::GetOffersFromIZone(const IMSInteractionZone& iZone,
                                                                  int32_t currentStep) {
    std::vector<Offer> offers;
    if (!iZone.ActionsList())
        return offers;
    int32_t counter = 0;
    for (const auto& action : *iZone.ActionsList()) {
        static const engine::Json kNone = engine::Json::object();
        // A null action or one without content is parsed as an empty object, so it fails the goods
        // check like any other unreadable action.
        const engine::Json& content =
            action && action->DynamicContent() ? *action->DynamicContent() : kNone;
        std::optional<Offer> offer = ParseOffer(currentStep, counter, content);
        if (!offer) {
            QuarloLogger::Error("Incremental offer: action " + std::to_string(counter) +
                                " of zone " + iZone.Id() + " has no goods list \"" +
                                KEY_GOODS_LIST + "\".");
            // Skipping just this action would shift the later offers against their zone actions,
            // which share one index with them.
            return std::nullopt;
        }
        offers.push_back(std::move(*offer));
        ++counter;
    }
    return offers;
}

std::optional<Offer> OfferParser::ParseOffer(int32_t currentStep, int32_t stepIndex,
                                             const engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    const auto goods = json.find(KEY_GOODS_LIST);
    // An empty goods array passes this check.
    if (goods == json.end() || !goods->is_array())
        return std::nullopt;
    return Offer(currentStep, stepIndex, PriceAt(json, KEY_OFFER_COST),
                 PriceAt(json, KEY_OFFER_FULL_COST), QuarloGoodsJsonParser::ParseGoodsList(*goods));
}

}  // namespace IncrementalOffers
