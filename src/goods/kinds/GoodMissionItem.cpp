#include "goods/kinds/GoodMissionItem.h"

std::string_view GoodMissionItem::TypeCode() const {
    return "MI";
}

std::string GoodMissionItem::GoodName() const {
    return "Mission Item";
}

std::unique_ptr<SimpleGood> GoodMissionItem::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodMissionItem>(quantity, id);
}
