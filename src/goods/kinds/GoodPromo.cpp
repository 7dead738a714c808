#include "goods/kinds/GoodPromo.h"

std::string_view GoodPromo::TypeCode() const {
    return "PG";
}

std::string GoodPromo::GoodName() const {
    return "Promo Good";
}

std::unique_ptr<SimpleGood> GoodPromo::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodPromo>(quantity, id);
}

bool GoodPromo::Equals(const QuarloGood& otherGood) const {
    return CurrencyEquals(otherGood);
}
