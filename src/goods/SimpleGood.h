#pragma once

#include <cstdint>
#include <memory>

#include "goods/QuarloGood.h"

// The base of every kind whose only data are a quantity and an id (coins,
// gems, boosters, ...). It reads, writes and copies them for all those kinds;
// a concrete kind only names its code and name and constructs itself.
//
// JSON goods item: { "gTe": code, "id": 32-bit, "quy": 64-bit }, both keys
// required. Socket composite: [code, quantity (64-bit), id (32-bit, 0 when
// missing)].
class SimpleGood : public QuarloGood {
public:
    SimpleGood() = default;
    SimpleGood(int64_t quantity, int32_t id) : QuarloGood(quantity, id) {}

    std::unique_ptr<QuarloGood> ParseFromParam(const CompositeParam& param) const override;
    std::unique_ptr<QuarloGood> ParseFromJson(const engine::Json& goodsItemJson) const override;
    std::unique_ptr<QuarloGood> DeepCopy() const override;
    // Always written under this kind's own code: the registry hands a writer
    // only goods of its code.
    std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const override;

    // A new good of the concrete kind with these values; the caller owns it.
    virtual std::unique_ptr<SimpleGood> Create(int64_t quantity, int32_t id) const = 0;

protected:
    // Value equality of the currency kinds: quantity and code, any id.
    bool CurrencyEquals(const QuarloGood& otherGood) const;
};
