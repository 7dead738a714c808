#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "goods/QuarloGood.h"

// A card-back skin the player owns. Code "CD".
//
// JSON goods item: "id" (required), "cDNe" the name, and "cDASs" { "bue",
// "iny", "gVw", "tie", "cDOBSe" } the addresses of its assets on the content
// host; every text loses the double quotes at both ends. The quantity is
// always 1. A list takes only the first skin of an id from one server
// array. Written back without quantity and selection. Skins have no socket
// form.
class GoodCardDeckSkin : public QuarloGood {
public:
    std::string Name;
    bool IsSelected = false;
    std::string BundleAddress;
    std::string InventoryViewAddr;
    std::string GoodsViewAddr;
    std::string InventoryTitleAddr;
    std::string BackPlayerCards;

    GoodCardDeckSkin() = default;
    GoodCardDeckSkin(int64_t quantity, int32_t id, std::string name, bool isSelected)
        : QuarloGood(quantity, id), Name(std::move(name)), IsSelected(isSelected) {}

    // Appends the parsed skin unless the list already holds a skin of the
    // same id (then the item is dropped without a message).
    void ParseIntoQuarloGoodsList(const engine::Json& goodsItemJson,
                                  QuarloGoodsList& qoGoodsList) const override;
    using QuarloGood::ParseIntoQuarloGoodsList;
    // Always throws: skins have no socket form.
    std::unique_ptr<QuarloGood> ParseFromParam(const CompositeParam& param) const override;
    std::unique_ptr<QuarloGood> ParseFromJson(const engine::Json& goodsItemJson) const override;
    std::unique_ptr<QuarloGood> DeepCopy() const override;
    std::string GoodName() const override;
    // nullopt for a good of another kind.
    std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const override;
    std::string_view TypeCode() const override;
};
