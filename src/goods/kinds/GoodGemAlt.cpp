#include "goods/kinds/GoodGemAlt.h"

std::string_view GoodGemAlt::TypeCode() const {
    return "E";
}

std::unique_ptr<SimpleGood> GoodGemAlt::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodGemAlt>(quantity, id);
}
