/*
 * Parses a payout message into goods lists and picks the experience and coin amounts out of them.
 * Child 0 holds the goods and child 1 the goods before multiplication, each as socket JSON text
 * that GoodsArray converts and checks.
 */
#include "cardgame/records/GamePayoutData.h"

#include <optional>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/data/JsonInteger.h"
#include "engine/net/PeerText.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/kinds/GoodCoins.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SocketCommUtils.h"

namespace {

// The goods array of a socket JSON text, or nothing after the Error line.
std::optional<engine::Json> GoodsArray(std::string_view socketJson) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an array
    // and so takes the same error path as valid JSON of another kind.
    engine::Json json = engine::Json::parse(
        SocketCommUtils::ConvertSocketJsonToActualJson(socketJson), nullptr, false);
    if (!json.is_array()) {
        QuarloLogger::ErrorFormat("Bad payout data, cannot convert it to a JSON array: {0}",
                                  engine::PeerText::ForLog(socketJson));
        return std::nullopt;
    }
    return json;
}

}  // namespace

GamePayoutData::GamePayoutData(const CompositeParam& payout) {
    const std::optional<engine::Json> goods =
        GoodsArray(MessageReadExtensions::GetString(payout, 0));
    // Without the main goods nothing else is read, and child 1 is not looked at.
    if (!goods)
        return;
    GoodsList = QuarloGoodsJsonParser::ParseGoodsList(*goods);
    GoodsListForRv = QuarloGoodsJsonParser::ParseGoodsList(*goods);
    // GoodsList must already be filled here, since it stands in when child 1 gives no array.
    if (const auto before = GoodsArray(MessageReadExtensions::GetString(payout, 1)))
        PreMultiplicationGoodsList = QuarloGoodsJsonParser::ParseGoodsList(*before);
    else
        PreMultiplicationGoodsList = GoodsList;
    for (const auto& item : *goods) {
        if (!item.is_object())
            continue;
        const auto type = item.find("gTe");
        if (type == item.end() || !type->is_string() || type->get<std::string>() != EXP_KEY)
            continue;
        if (const auto quantity = item.find("quy"); quantity != item.end()) {
            // A quantity that gives no int32_t leaves Exp as it was; if several entries match, the
            // last readable one wins.
            if (const auto exp = engine::JsonInteger<int32_t>(*quantity))
                Exp = *exp;
        }
    }
    if (const auto* coins = GoodsList.GetGood<GoodCoins>())
        Coins = coins->Quantity;
}

// Carries over the amounts and GoodsList only, not GoodsListForRv or PreMultiplicationGoodsList.
GamePayoutData GamePayoutData::CopyOf(const GamePayoutData& other) {
    GamePayoutData copy;
    copy.Coins = other.Coins;
    copy.Exp = other.Exp;
    copy.GoodsList = other.GoodsList;
    return copy;
}

std::string GamePayoutData::ToString() const {
    return "coins " + std::to_string(Coins) + " | Exp " + std::to_string(Exp) + " | goods List " +
           GoodsList.ToString();
}
