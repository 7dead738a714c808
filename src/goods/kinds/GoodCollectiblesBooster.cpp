#include "goods/kinds/GoodCollectiblesBooster.h"

std::string_view GoodCollectiblesBooster::TypeCode() const {
    return "CB";
}

std::string GoodCollectiblesBooster::GoodName() const {
    return "collectiblesBooster";
}

std::unique_ptr<SimpleGood> GoodCollectiblesBooster::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodCollectiblesBooster>(quantity, id);
}
