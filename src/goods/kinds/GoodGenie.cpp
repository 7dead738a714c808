#include "goods/kinds/GoodGenie.h"

std::string_view GoodGenie::TypeCode() const {
    return "GT";
}

std::string GoodGenie::GoodName() const {
    return "genie";
}

std::unique_ptr<SimpleGood> GoodGenie::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodGenie>(quantity, id);
}

bool GoodGenie::Equals(const QuarloGood& otherGood) const {
    return CurrencyEquals(otherGood);
}
