#include "goods/kinds/GoodBingoBooster.h"

std::string_view GoodBingoBooster::TypeCode() const {
    return "BB";
}

std::string GoodBingoBooster::GoodName() const {
    switch (ID) {
        case 1:
            return "booster_blockBreaker";
        case 2:
            return "booster_magnet";
        case 3:
            return "booster_joker";
        default:
            return {};
    }
}

std::unique_ptr<SimpleGood> GoodBingoBooster::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodBingoBooster>(quantity, id);
}
