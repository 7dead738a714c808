#include "goods/kinds/GoodFake.h"

std::string_view GoodFake::TypeCode() const {
    return "BF";
}

std::string GoodFake::GoodName() const {
    return "fake";
}

std::unique_ptr<SimpleGood> GoodFake::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodFake>(quantity, id);
}
