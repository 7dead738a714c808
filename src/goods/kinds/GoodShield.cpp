#include "goods/kinds/GoodShield.h"

std::string_view GoodShield::TypeCode() const {
    return "CS";
}

std::string GoodShield::GoodName() const {
    return "Shield";
}

std::unique_ptr<SimpleGood> GoodShield::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodShield>(quantity, id);
}
