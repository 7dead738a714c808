#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "crafting/model/AttackResult.h"
#include "goods/QuarloGoodsList.h"

// The answer to an attack on a structure of another player's village: how
// it ended and the goods it won (an empty list when none). Read-only once
// made.
class CraftingAttackResponseModel {
public:
    CraftingAttackResponseModel(std::string status, AttackResult result,
                                QuarloGoodsList attackRewards, int32_t baseAward)
        : _status(std::move(status)),
          m_result(result),
          m_attackRewards(std::move(attackRewards)),
          baseAward(baseAward) {}

    AttackResult Result() const { return m_result; }
    const QuarloGoodsList& AttackRewards() const { return m_attackRewards; }

private:
    // Kept as the server sends them; nothing reads them yet.
    [[maybe_unused]] std::string _status;
    AttackResult m_result;
    QuarloGoodsList m_attackRewards;
    [[maybe_unused]] int32_t baseAward;
};
