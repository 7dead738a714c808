#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "crafting/model/CraftingOtherUserModel.h"
#include "crafting/model/CraftingStructureState.h"
#include "goods/QuarloGoodsList.h"

// One structure of a village, at its index in the tier's Structures (the
// index that build requests and replies, buttons and views use). A plain
// value; a build replaces it whole with the reply's.
class CraftingStructureModel {
public:
    CraftingStructureModel(CraftingStructureState state, int32_t level, int32_t maxLevel,
                           int32_t maxReachedLevel, int64_t cost, QuarloGoodsList completeJackpot,
                           std::shared_ptr<const CraftingOtherUserModel> opponentModel)
        : State(state),
          Level(level),
          MaxLevel(maxLevel),
          MaxReachedLevel(maxReachedLevel),
          Cost(cost),
          OpponentModel(std::move(opponentModel)),
          m_completeJackpot(std::move(completeJackpot)) {}

    CraftingStructureState State;
    // Levels built so far; at MaxLevel the structure takes no more builds.
    int32_t Level;
    int32_t MaxLevel;
    // The highest level reached (the stars).
    int32_t MaxReachedLevel;
    // Tokens the next level costs.
    int64_t Cost;
    // Social variant: the player whose attack damaged the structure; null
    // otherwise.
    std::shared_ptr<const CraftingOtherUserModel> OpponentModel;

    // The goods tied to completing the structure, kept from the reply.
    const QuarloGoodsList& CompleteJackpot() const { return m_completeJackpot; }
    void SetCompleteJackpot(QuarloGoodsList goods) { m_completeJackpot = std::move(goods); }

    // True only for a Damaged structure that names its attacker.
    bool IsStructureDamaged() const {
        return OpponentModel != nullptr && State == CraftingStructureState::Damaged;
    }

private:
    QuarloGoodsList m_completeJackpot;
};
