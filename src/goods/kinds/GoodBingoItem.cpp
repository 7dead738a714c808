#include "goods/kinds/GoodBingoItem.h"

std::string_view GoodBingoItem::TypeCode() const {
    return "BI";
}

std::string GoodBingoItem::GoodName() const {
    return "bingoItem";
}

std::unique_ptr<SimpleGood> GoodBingoItem::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodBingoItem>(quantity, id);
}
