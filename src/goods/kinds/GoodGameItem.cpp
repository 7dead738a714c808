#include "goods/kinds/GoodGameItem.h"

std::string_view GoodGameItem::TypeCode() const {
    return "GI";
}

std::string GoodGameItem::GoodName() const {
    return "In-Game Item";
}

std::unique_ptr<SimpleGood> GoodGameItem::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodGameItem>(quantity, id);
}
