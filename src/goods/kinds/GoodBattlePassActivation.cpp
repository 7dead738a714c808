#include "goods/kinds/GoodBattlePassActivation.h"

std::string_view GoodBattlePassActivation::TypeCode() const {
    return "BT";
}

std::string GoodBattlePassActivation::GoodName() const {
    return "Battle Pass Activation";
}

std::unique_ptr<SimpleGood> GoodBattlePassActivation::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodBattlePassActivation>(quantity, id);
}
