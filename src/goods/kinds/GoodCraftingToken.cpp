#include "goods/kinds/GoodCraftingToken.h"

std::string_view GoodCraftingToken::TypeCode() const {
    return "CK";
}

std::string GoodCraftingToken::GoodName() const {
    return "crafting_token";
}

std::unique_ptr<SimpleGood> GoodCraftingToken::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodCraftingToken>(quantity, id);
}

bool GoodCraftingToken::Equals(const QuarloGood& otherGood) const {
    return CurrencyEquals(otherGood);
}
