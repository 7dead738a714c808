#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"

namespace engine {
class Text;
}
class QuarloGood;
class QuarloGoodsListView;

// The price of a booster bought by direct exchange, as both booster bars
// show and fetch it: the price good in a goods list, the price line with the
// currency's icon (sprite 0 for coins "C", 2 otherwise) and the abbreviated
// quantity, and the missing-funds offer (event "52") of coins or gems.
// Main thread only.
class DirectExchangePrice {
public:
    DirectExchangePrice() = delete;

    static constexpr const char* INSUFFICIENT_FUNDS_EVENT = "52";
    static constexpr const char* DIRECT_EXCHANGE_TEXT = "<size={0}%><sprite index={1}></size>";

    // The icon part of the price line at sizePercent of the text's size.
    static std::string PrefixText(std::string_view sizePercent, const QuarloGood& price);
    // The price in `list` (its build not awaited) and on `line`; either may
    // be null.
    static void Show(QuarloGoodsListView* list, engine::Text* line, std::string_view sizePercent,
                     const QuarloGood& price);
    // The missing-funds offer for quantity of typeCode against the player's
    // balance; a currency other than "C" or "G" gets an Error line and no
    // request.
    static engine::Task<void> FetchInsufficient(std::string typeCode, int64_t quantity);
};
