#include "goods/kinds/GoodBoosterTimeLimited.h"

std::string_view GoodBoosterTimeLimited::TypeCode() const {
    return "TBX";
}

std::string GoodBoosterTimeLimited::GoodName() const {
    return "time limited booster";
}

std::unique_ptr<SimpleGood> GoodBoosterTimeLimited::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodBoosterTimeLimited>(quantity, id);
}
