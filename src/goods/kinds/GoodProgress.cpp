#include "goods/kinds/GoodProgress.h"

std::string_view GoodProgress::TypeCode() const {
    return "PS";
}

std::string GoodProgress::GoodName() const {
    return "Progress Good";
}

std::unique_ptr<SimpleGood> GoodProgress::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodProgress>(quantity, id);
}
