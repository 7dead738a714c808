/*
 * Has no parsing of its own: SimpleGood does that and calls Create for the concrete object.
 */
#include "goods/kinds/GoodAvatarItem.h"

std::string_view GoodAvatarItem::TypeCode() const {
    return "I";
}

std::string GoodAvatarItem::GoodName() const {
    return "avatarItem";
}

std::unique_ptr<SimpleGood> GoodAvatarItem::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodAvatarItem>(quantity, id);
}
