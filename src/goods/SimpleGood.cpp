/*
 * Reads, writes and copies goods that consist of an id and a quantity, leaving the choice of class
 * to the virtual Create, so that a derived kind gets all of this without code of its own.
 */
#include "goods/SimpleGood.h"

#include "goods/GoodJsonReader.h"
#include "goods/GoodParamReader.h"

std::unique_ptr<QuarloGood> SimpleGood::ParseFromJson(const engine::Json& goodsItemJson) const {
    GoodJsonReader read(goodsItemJson, TypeCode());
    const auto id = read.Int32("id");
    const auto quantity = read.Int64("quy");
    // Has to come before the dereferences below, as either value may be absent after a failed
    // read.
    if (!read.Ok())
        return nullptr;
    return Create(*quantity, *id);
}

std::unique_ptr<QuarloGood> SimpleGood::ParseFromParam(const CompositeParam& param) const {
    const GoodParamReader read(param);
    const int64_t quantity = read.Int64(PARAM_QUANTITY);
    return Create(quantity, read.Int32Or(PARAM_ID, 0));
}

std::unique_ptr<QuarloGood> SimpleGood::DeepCopy() const {
    return Create(Quantity, ID);
}

std::optional<engine::Json> SimpleGood::ParseFromGood(const QuarloGood& good) const {
    return engine::Json{{"gTe", TypeCode()}, {"id", good.ID}, {"quy", good.Quantity}};
}

bool SimpleGood::CurrencyEquals(const QuarloGood& otherGood) const {
    // Ten under one code with id 1 equals ten under that code with id 7, but not ten under another
    // code.
    return Quantity == otherGood.Quantity && TypeCode() == otherGood.TypeCode();
}
