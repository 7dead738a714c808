#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "goods/QuarloGood.h"

// A bag of a rarity. Code "CT".
//
// JSON goods item: "id", "quy" (required) and "ter" (the rarity, 0 when
// missing); written back with the same keys. Socket composite: [code,
// quantity, (not read), id, rarity], positions 1, 3 and 4 required.
// Equal and stacking only with a bag of the same rarity.
class GoodBag : public QuarloGood {
public:
    int32_t Rarity = 0;

    GoodBag() = default;
    GoodBag(int64_t quantity, int32_t id) : QuarloGood(quantity, id) {}
    GoodBag(int64_t quantity, int32_t id, int32_t rarity)
        : QuarloGood(quantity, id), Rarity(rarity) {}

    // "C={name} Q={quantity} ID={id} Rarity={rarity}".
    std::string ToString() const override;
    std::unique_ptr<QuarloGood> ParseFromParam(const CompositeParam& param) const override;
    std::unique_ptr<QuarloGood> ParseFromJson(const engine::Json& goodsItemJson) const override;
    std::unique_ptr<QuarloGood> DeepCopy() const override;
    bool Equals(const QuarloGood& otherGood) const override;
    bool EqualsType(const QuarloGood& otherGood) const override;
    std::string GoodName() const override;
    // nullopt for a good of another kind.
    std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const override;
    std::string_view TypeCode() const override;
};
