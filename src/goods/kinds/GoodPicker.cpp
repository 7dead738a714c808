#include "goods/kinds/GoodPicker.h"

std::string_view GoodPicker::TypeCode() const {
    return "PR";
}

std::string GoodPicker::GoodName() const {
    return "picker";
}

std::unique_ptr<SimpleGood> GoodPicker::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodPicker>(quantity, id);
}
