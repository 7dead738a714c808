#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"

// A loot box. Code "LB".
//
// JSON goods item: "id", "quy" (required); written back with the same keys.
// Socket composite: [code, quantity, id], both required. The rewards it may
// hold come only from the constructor; no server form carries them.
class GoodLootBox : public QuarloGood {
public:
    // What the box may give; none unless given to the constructor.
    std::optional<QuarloGoodsList> PossibleRewards;

    GoodLootBox() = default;
    GoodLootBox(int64_t quantity, int32_t id) : QuarloGood(quantity, id) {}
    GoodLootBox(int64_t quantity, int32_t id, QuarloGoodsList rewards)
        : QuarloGood(quantity, id), PossibleRewards(std::move(rewards)) {}

    std::unique_ptr<QuarloGood> ParseFromParam(const CompositeParam& param) const override;
    std::unique_ptr<QuarloGood> ParseFromJson(const engine::Json& goodsItemJson) const override;
    // Copies the quantity and id and the rewards' goods (none stays none).
    std::unique_ptr<QuarloGood> DeepCopy() const override;
    std::string GoodName() const override;
    // nullopt for a good of another kind.
    std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const override;
    std::string_view TypeCode() const override;
};
