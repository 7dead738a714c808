#include "goods/kinds/GoodBoard.h"

std::string_view GoodBoard::TypeCode() const {
    return "B";
}

std::string GoodBoard::GoodName() const {
    return "board";
}

std::unique_ptr<SimpleGood> GoodBoard::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodBoard>(quantity, id);
}
