#include "goods/kinds/GoodLootBox.h"

#include "goods/GoodJsonReader.h"
#include "goods/GoodParamReader.h"

std::unique_ptr<QuarloGood> GoodLootBox::ParseFromParam(const CompositeParam& param) const {
    const GoodParamReader read(param);
    const int64_t quantity = read.Int64(PARAM_QUANTITY);
    return std::make_unique<GoodLootBox>(quantity, read.Int32(PARAM_ID));
}

std::unique_ptr<QuarloGood> GoodLootBox::ParseFromJson(const engine::Json& goodsItemJson) const {
    GoodJsonReader read(goodsItemJson, TypeCode());
    const auto id = read.Int32("id");
    const auto quantity = read.Int64("quy");
    if (!read.Ok())
        return nullptr;
    return std::make_unique<GoodLootBox>(*quantity, *id);
}

std::unique_ptr<QuarloGood> GoodLootBox::DeepCopy() const {
    auto copy = std::make_unique<GoodLootBox>(Quantity, ID);
    if (PossibleRewards)
        copy->PossibleRewards = PossibleRewards->DeepCopy();
    return copy;
}

std::string GoodLootBox::GoodName() const {
    return "lootbox";
}

std::optional<engine::Json> GoodLootBox::ParseFromGood(const QuarloGood& good) const {
    if (dynamic_cast<const GoodLootBox*>(&good) == nullptr)
        return std::nullopt;
    return engine::Json{{"gTe", TypeCode()}, {"id", good.ID}, {"quy", good.Quantity}};
}

std::string_view GoodLootBox::TypeCode() const {
    return "LB";
}
