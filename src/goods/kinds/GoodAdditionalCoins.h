#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "goods/QuarloGood.h"

// Extra coins whose quantity the server sends as two amounts. Code "AC".
//
// JSON goods item: "id" (required) and "eDa" { "oc", "ac" }: the quantity is
// oc + ac, 0 without "eDa". Written back as "eDa" { "oc": quantity,
// "ac": 0 }. Socket composite: [code, quantity (64-bit), id (0 when
// missing)].
class GoodAdditionalCoins : public QuarloGood {
public:
    GoodAdditionalCoins() = default;
    GoodAdditionalCoins(int64_t quantity, int32_t id) : QuarloGood(quantity, id) {}

    std::unique_ptr<QuarloGood> ParseFromParam(const CompositeParam& param) const override;
    std::unique_ptr<QuarloGood> ParseFromJson(const engine::Json& goodsItemJson) const override;
    std::unique_ptr<QuarloGood> DeepCopy() const override;
    std::string GoodName() const override;
    // nullopt for a good of another kind.
    std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const override;
    std::string_view TypeCode() const override;
};
