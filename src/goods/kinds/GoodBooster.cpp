#include "goods/kinds/GoodBooster.h"

std::string_view GoodBooster::TypeCode() const {
    return "BX";
}

std::string GoodBooster::GoodName() const {
    return "booster";
}

std::unique_ptr<SimpleGood> GoodBooster::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodBooster>(quantity, id);
}
