#include "goods/kinds/GoodCoins.h"

std::string_view GoodCoins::TypeCode() const {
    return "C";
}

std::string GoodCoins::GoodName() const {
    return "coins";
}

std::unique_ptr<SimpleGood> GoodCoins::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodCoins>(quantity, id);
}

bool GoodCoins::Equals(const QuarloGood& otherGood) const {
    return CurrencyEquals(otherGood);
}
