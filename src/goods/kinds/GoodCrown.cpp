#include "goods/kinds/GoodCrown.h"

std::string_view GoodCrown::TypeCode() const {
    return "PP";
}

std::string GoodCrown::GoodName() const {
    return "Crown";
}

std::unique_ptr<SimpleGood> GoodCrown::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodCrown>(quantity, id);
}
