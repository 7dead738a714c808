#include "goods/kinds/GoodEnergy.h"

std::string_view GoodEnergy::TypeCode() const {
    return "EG";
}

std::string GoodEnergy::GoodName() const {
    return "energy";
}

std::unique_ptr<SimpleGood> GoodEnergy::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodEnergy>(quantity, id);
}

bool GoodEnergy::Equals(const QuarloGood& otherGood) const {
    return CurrencyEquals(otherGood);
}
