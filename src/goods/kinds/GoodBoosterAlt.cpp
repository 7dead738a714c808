#include "goods/kinds/GoodBoosterAlt.h"

std::string_view GoodBoosterAlt::TypeCode() const {
    return "BR";
}

std::unique_ptr<SimpleGood> GoodBoosterAlt::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodBoosterAlt>(quantity, id);
}
