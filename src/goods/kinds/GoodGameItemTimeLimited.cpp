#include "goods/kinds/GoodGameItemTimeLimited.h"

std::string_view GoodGameItemTimeLimited::TypeCode() const {
    return "TGI";
}

std::string GoodGameItemTimeLimited::GoodName() const {
    return "time limited in game item";
}

std::unique_ptr<SimpleGood> GoodGameItemTimeLimited::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodGameItemTimeLimited>(quantity, id);
}
