#pragma once

#include <optional>
#include <vector>

#include "engine/data/Json.h"

#include "goods/QuarloGoodKinds.h"
#include "goods/QuarloGoodsList.h"

// Reads goods lists from server JSON and writes goods back as JSON items.
//
// A goods array holds items { "gTe": code, ... }; each item is read by the
// kind registered for its code (QuarloGoodKinds), never stacked, so two
// items of the same code and id give two entries in array order. Items of
// codes with no kind are skipped silently; "BM" sets the list's MGAP and
// "BC" its PurchaseMission, adding nothing.
//
// Nothing throws: an item that is not an object is skipped; an item with a
// missing or mistyped key is skipped with a Warn line naming the key, and
// the rest of the array is kept. Main thread only.
class QuarloGoodsJsonParser {
public:
    QuarloGoodsJsonParser() = delete;

    // A new list from a JSON array of goods items. Anything but an array
    // (a missing array reads as JSON null) gives an empty list and a Warn
    // line; callers that must tell "no goods" from "no array" check the
    // array themselves.
    static QuarloGoodsList ParseGoodsList(const engine::Json& goodsJsonArray);
    // Reads one goods item into qoGoodsList (or sets its flag for a marker).
    static void ParseGoods(const engine::Json& goodsItemJson, QuarloGoodsList& qoGoodsList);
    // One list per element of json that is itself an array, in order; other
    // elements are skipped, and anything but an array gives no lists.
    static std::vector<QuarloGoodsList> ParseMultipleGoodsLists(const engine::Json& json);
    // The JSON item of good, or nullopt when no writer is registered for its
    // code.
    static std::optional<engine::Json> ParseGood(const QuarloGood& good);

    // Type code to the kind's reader / writer.
    static const QuarloGoodKinds::Registry<IJsonGoodParser>& GoodParsers();
    static const QuarloGoodKinds::Registry<IGoodJsonSerializer>& JsonParsers();
};
