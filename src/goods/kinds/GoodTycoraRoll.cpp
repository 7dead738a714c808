#include "goods/kinds/GoodTycoraRoll.h"

std::string_view GoodTycoraRoll::TypeCode() const {
    return "MR";
}

std::string GoodTycoraRoll::GoodName() const {
    return "dice";
}

std::unique_ptr<SimpleGood> GoodTycoraRoll::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodTycoraRoll>(quantity, id);
}
