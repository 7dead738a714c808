/*
 * Converts a single good to and from JSON by way of the list parser, using a temporary list for
 * reading.
 */
#include "goods/QuarloGoodConverter.h"

#include "goods/QuarloGoodsJsonParser.h"

std::unique_ptr<QuarloGood> QuarloGoodConverter::ReadJson(const engine::Json& goodsItemJson) {
    if (!goodsItemJson.is_object())
        return nullptr;
    QuarloGoodsList list;
    QuarloGoodsJsonParser::ParseGoods(goodsItemJson, list);
    if (list.Goods.empty())
        return nullptr;
    // Ownership moves out before the local list is destroyed.
    return std::move(list.Goods.front());
}

engine::Json QuarloGoodConverter::WriteJson(const QuarloGood& value) {
    return QuarloGoodsJsonParser::ParseGood(value).value_or(engine::Json());
}
