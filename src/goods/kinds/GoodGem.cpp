#include "goods/kinds/GoodGem.h"

std::string_view GoodGem::TypeCode() const {
    return "G";
}

std::string GoodGem::GoodName() const {
    return "gems";
}

std::unique_ptr<SimpleGood> GoodGem::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodGem>(quantity, id);
}

bool GoodGem::Equals(const QuarloGood& otherGood) const {
    return CurrencyEquals(otherGood);
}
