/*
 * Handles a good that carries a rarity besides its quantity and id, and therefore has its own
 * readers, writer and comparisons instead of the shared ones in SimpleGood. Rarity counts in both
 * comparisons, for equality as well as for stacking.
 */
#include "goods/kinds/GoodBag.h"

#include "goods/GoodJsonReader.h"
#include "goods/GoodParamReader.h"

std::string GoodBag::ToString() const {
    return DefaultText() + " Rarity=" + std::to_string(Rarity);
}

std::unique_ptr<QuarloGood> GoodBag::ParseFromParam(const CompositeParam& param) const {
    // Position 2 carries nothing for a bag; its id follows it.
    const GoodParamReader read(param);
    const int64_t quantity = read.Int64(PARAM_QUANTITY);
    // Positions count from the code at 0: in [CT, 2, x, 7, 3] the quantity is 2, the id 7 and the
    // rarity 3.
    const int32_t id = read.Int32(3);
    const int32_t rarity = read.Int32(4);
    return std::make_unique<GoodBag>(quantity, id, rarity);
}

std::unique_ptr<QuarloGood> GoodBag::ParseFromJson(const engine::Json& goodsItemJson) const {
    GoodJsonReader read(goodsItemJson, TypeCode());
    const auto id = read.Int32("id");
    const auto quantity = read.Int64("quy");
    // Optional here, with 0 for a missing key, whereas the socket form reads its rarity without a
    // default.
    const int32_t rarity = read.Int32Or("ter", 0);
    if (!read.Ok())
        return nullptr;
    return std::make_unique<GoodBag>(*quantity, *id, rarity);
}

std::unique_ptr<QuarloGood> GoodBag::DeepCopy() const {
    return std::make_unique<GoodBag>(*this);
}

bool GoodBag::Equals(const QuarloGood& otherGood) const {
    const auto* bag = dynamic_cast<const GoodBag*>(&otherGood);
    return bag != nullptr && DefaultEquals(otherGood) && Rarity == bag->Rarity;
}

bool GoodBag::EqualsType(const QuarloGood& otherGood) const {
    const auto* bag = dynamic_cast<const GoodBag*>(&otherGood);
    // Bags of id 7 with rarities 1 and 2 are different things, so AddGood with stack appends the
    // second.
    return bag != nullptr && DefaultEqualsType(otherGood) && Rarity == bag->Rarity;
}

std::string GoodBag::GoodName() const {
    return "bag";
}

std::optional<engine::Json> GoodBag::ParseFromGood(const QuarloGood& good) const {
    // The cast gives access to Rarity. Values are taken from good and not from this object, which
    // is the registered prototype when the call comes from ParseGood.
    const auto* bag = dynamic_cast<const GoodBag*>(&good);
    if (bag == nullptr)
        return std::nullopt;
    return engine::Json{
        {"gTe", TypeCode()}, {"id", bag->ID}, {"quy", bag->Quantity}, {"ter", bag->Rarity}};
}

std::string_view GoodBag::TypeCode() const {
    return "CT";
}
