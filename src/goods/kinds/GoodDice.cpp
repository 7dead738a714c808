#include "goods/kinds/GoodDice.h"

std::string_view GoodDice::TypeCode() const {
    return "D";
}

std::string GoodDice::GoodName() const {
    return "dice";
}

std::unique_ptr<SimpleGood> GoodDice::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodDice>(quantity, id);
}
