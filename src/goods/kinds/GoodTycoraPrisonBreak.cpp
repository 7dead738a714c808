#include "goods/kinds/GoodTycoraPrisonBreak.h"

std::string_view GoodTycoraPrisonBreak::TypeCode() const {
    return "PB";
}

std::string GoodTycoraPrisonBreak::GoodName() const {
    return "PrisonBreak";
}

std::unique_ptr<SimpleGood> GoodTycoraPrisonBreak::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodTycoraPrisonBreak>(quantity, id);
}
