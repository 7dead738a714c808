#include "goods/kinds/GoodCardDeckSkin.h"

#include <stdexcept>

#include "goods/GoodJsonReader.h"
#include "goods/GoodParamReader.h"
#include "goods/QuarloGoodsList.h"

namespace {

// The server sometimes sends these texts wrapped in extra double quotes.
std::string StripQuotes(std::string text) {
    const std::size_t first = text.find_first_not_of('"');
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of('"');
    return text.substr(first, last - first + 1);
}

}  // namespace

void GoodCardDeckSkin::ParseIntoQuarloGoodsList(const engine::Json& goodsItemJson,
                                                QuarloGoodsList& qoGoodsList) const {
    std::unique_ptr<QuarloGood> skin = ParseFromJson(goodsItemJson);
    if (!skin)
        return;
    for (const GoodCardDeckSkin* held : qoGoodsList.GetGoodsOfType<GoodCardDeckSkin>())
        if (held->ID == skin->ID)
            return;
    qoGoodsList.Goods.push_back(std::move(skin));
}

std::unique_ptr<QuarloGood> GoodCardDeckSkin::ParseFromParam(
    const CompositeParam& /*param*/) const {
    throw std::runtime_error("Currently, card deck is not supported in any socket games.");
}

std::unique_ptr<QuarloGood> GoodCardDeckSkin::ParseFromJson(
    const engine::Json& goodsItemJson) const {
    GoodJsonReader read(goodsItemJson, TypeCode());
    const auto id = read.Int32("id");
    auto skin = std::make_unique<GoodCardDeckSkin>();
    skin->Name = StripQuotes(read.TextOr("cDNe"));
    if (const engine::Json* assets = read.Object("cDASs")) {
        GoodJsonReader address = read.Child(*assets, "cDASs");
        skin->BundleAddress = StripQuotes(address.TextOr("bue"));
        skin->InventoryViewAddr = StripQuotes(address.TextOr("iny"));
        skin->GoodsViewAddr = StripQuotes(address.TextOr("gVw"));
        skin->InventoryTitleAddr = StripQuotes(address.TextOr("tie"));
        skin->BackPlayerCards = StripQuotes(address.TextOr("cDOBSe"));
    }
    if (!read.Ok())
        return nullptr;
    skin->ID = *id;
    skin->Quantity = 1;
    return skin;
}

std::unique_ptr<QuarloGood> GoodCardDeckSkin::DeepCopy() const {
    return std::make_unique<GoodCardDeckSkin>(*this);
}

std::string GoodCardDeckSkin::GoodName() const {
    return "cardDeckSkin";
}

std::optional<engine::Json> GoodCardDeckSkin::ParseFromGood(const QuarloGood& good) const {
    const auto* skin = dynamic_cast<const GoodCardDeckSkin*>(&good);
    if (skin == nullptr)
        return std::nullopt;
    return engine::Json{{"gTe", TypeCode()},
                        {"id", skin->ID},
                        {"cDNe", skin->Name},
                        {"cDASs",
                         {{"bue", skin->BundleAddress},
                          {"iny", skin->InventoryViewAddr},
                          {"gVw", skin->GoodsViewAddr},
                          {"tie", skin->InventoryTitleAddr},
                          {"cDOBSe", skin->BackPlayerCards}}}};
}

std::string_view GoodCardDeckSkin::TypeCode() const {
    return "CD";
}
