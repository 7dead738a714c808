/*
 * Handles a good whose quantity is a single number on the socket but two amounts in JSON, which
 * are added up on reading. Writing puts the whole quantity into the first amount, so a round trip
 * keeps the total but not the split.
 */
#include "goods/kinds/GoodAdditionalCoins.h"

#include "goods/GoodJsonReader.h"
#include "goods/GoodParamReader.h"

std::unique_ptr<QuarloGood> GoodAdditionalCoins::ParseFromParam(const CompositeParam& param) const {
    const GoodParamReader read(param);
    const int64_t quantity = read.Int64(PARAM_QUANTITY);
    return std::make_unique<GoodAdditionalCoins>(quantity, read.Int32Or(PARAM_ID, 0));
}

std::unique_ptr<QuarloGood> GoodAdditionalCoins::ParseFromJson(
    const engine::Json& goodsItemJson) const {
    GoodJsonReader read(goodsItemJson, TypeCode());
    const auto id = read.Int32("id");
    int64_t quantity = 0;
    if (const engine::Json* extra = read.Object("eDa")) {
        GoodJsonReader amounts = read.Child(*extra, "eDa");
        const int64_t original = amounts.Int64Or("oc", 0);
        const int64_t additional = amounts.Int64Or("ac", 0);
        // With "oc" 100 and "ac" 25 the quantity is 125. On overflow the builtin leaves a wrapped
        // value in quantity, so Fail is called before the Ok test that guards the construction.
        if (__builtin_add_overflow(original, additional, &quantity))
            read.Fail("eDa", "holds amounts whose sum is beyond 64 bits");
    }
    if (!read.Ok())
        return nullptr;
    return std::make_unique<GoodAdditionalCoins>(quantity, *id);
}

std::unique_ptr<QuarloGood> GoodAdditionalCoins::DeepCopy() const {
    // Goes through the copy constructor, so a copyable field added to the class later needs no
    // change here.
    return std::make_unique<GoodAdditionalCoins>(*this);
}

std::string GoodAdditionalCoins::GoodName() const {
    return "additionalCoins";
}

std::optional<engine::Json> GoodAdditionalCoins::ParseFromGood(const QuarloGood& good) const {
    if (dynamic_cast<const GoodAdditionalCoins*>(&good) == nullptr)
        return std::nullopt;
    return engine::Json{
        {"gTe", TypeCode()}, {"id", good.ID}, {"eDa", {{"oc", good.Quantity}, {"ac", 0}}}};
}

std::string_view GoodAdditionalCoins::TypeCode() const {
    return "AC";
}
