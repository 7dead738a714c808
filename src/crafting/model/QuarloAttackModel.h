#pragma once

#include <cstdint>
#include <memory>

#include "crafting/model/CraftingOtherUserModel.h"
#include "crafting/model/QuarloCraftingBaseModel.h"

// The village to attack in the social variant: its bundle and tier (the
// base's), its owner and the multiplier of the attack's rewards. The social
// protocol makes it; the social controller and the attack views hold it.
class QuarloAttackModel : public QuarloCraftingBaseModel {
public:
    int32_t AttackMultipleRewards = 0;
    std::shared_ptr<const CraftingOtherUserModel> currentOpponentAttackModel;
};
