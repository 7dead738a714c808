/*
 * Gives the experience points good its type code, display name and factory, and leaves equality to
 * the shared currency comparison.
 */
#include "goods/kinds/GoodXP.h"

std::string_view GoodXP::TypeCode() const {
    return "X";
}

std::string GoodXP::GoodName() const {
    return "Experience Points";
}

std::unique_ptr<SimpleGood> GoodXP::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodXP>(quantity, id);
}

bool GoodXP::Equals(const QuarloGood& otherGood) const {
    return CurrencyEquals(otherGood);
}
