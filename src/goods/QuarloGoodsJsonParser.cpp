/*
 * Routes each JSON goods item to the kind registered under its "gTe" code and lets that kind add
 * to the list. ParseMultipleGoodsLists calls ParseGoodsList for each inner array, which calls
 * ParseGoods for each object; ParseGood goes the other way, from a good to JSON. No state is kept
 * here, as the maps belong to QuarloGoodKinds.
 */
#include "goods/QuarloGoodsJsonParser.h"

#include "platform/logging/QuarloLogger.h"

const QuarloGoodKinds::Registry<IJsonGoodParser>& QuarloGoodsJsonParser::GoodParsers() {
    return QuarloGoodKinds::JsonReaders();
}

const QuarloGoodKinds::Registry<IGoodJsonSerializer>& QuarloGoodsJsonParser::JsonParsers() {
    return QuarloGoodKinds::JsonWriters();
}

QuarloGoodsList QuarloGoodsJsonParser::ParseGoodsList(const engine::Json& goodsJsonArray) {
    QuarloGoodsList list;
    if (!goodsJsonArray.is_array()) {
        QuarloLogger::WarnFormat("Goods array expected, found {0}; no goods read",
                                 goodsJsonArray.is_null() ? "nothing" : goodsJsonArray.type_name());
        return list;
    }
    // Room for one good per item; markers and skipped items leave some of it unused.
    list.Goods.reserve(goodsJsonArray.size());
    for (const engine::Json& item : goodsJsonArray)
        if (item.is_object())
            ParseGoods(item, list);
    return list;
}

void QuarloGoodsJsonParser::ParseGoods(const engine::Json& goodsItemJson,
                                       QuarloGoodsList& qoGoodsList) {
    if (!goodsItemJson.is_object()) {
        QuarloLogger::Warn("Goods item skipped: it is not an object");
        return;
    }
    const auto code = goodsItemJson.find("gTe");
    // A key that is present but null counts as missing and gets the same Warn line.
    if (code == goodsItemJson.end() || code->is_null()) {
        QuarloLogger::Warn("Goods item skipped: key 'gTe' is missing");
        return;
    }
    if (!code->is_string()) {
        QuarloLogger::Warn("Goods item skipped: key 'gTe' is not a text");
        return;
    }
    const std::string& typeCode = code->get_ref<const std::string&>();
    const auto& parsers = GoodParsers();
    if (const auto parser = parsers.find(typeCode); parser != parsers.end())
        parser->second->ParseIntoQuarloGoodsList(goodsItemJson, qoGoodsList);
    // Checked whether or not a reader was found, so the markers need no entry in the registry.
    if (typeCode == "BM")
        qoGoodsList.MGAP = true;
    else if (typeCode == "BC")
        qoGoodsList.PurchaseMission = true;
}

std::vector<QuarloGoodsList> QuarloGoodsJsonParser::ParseMultipleGoodsLists(
    const engine::Json& json) {
    std::vector<QuarloGoodsList> lists;
    if (!json.is_array())
        return lists;
    // Skipped elements leave no gap, so positions can shift: [[a], 5, [b]] gives two lists, with
    // b's at index 1. An empty inner array still gives an empty list.
    for (const engine::Json& element : json)
        if (element.is_array())
            lists.push_back(ParseGoodsList(element));
    return lists;
}

std::optional<engine::Json> QuarloGoodsJsonParser::ParseGood(const QuarloGood& good) {
    const auto& writers = JsonParsers();
    const auto writer = writers.find(good.TypeCode());
    if (writer == writers.end())
        return std::nullopt;
    // The writer can return nullopt as well, as GoodBag does for a good that is not a GoodBag.
    return writer->second->ParseFromGood(good);
}
