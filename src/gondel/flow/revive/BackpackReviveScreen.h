#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "gondel/flow/revive/ReviveScreenView.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class Transform;
}
struct InGameInventoryCommandDTO;

// The revive screen of what the player would lose: the goods of the match's
// inventory and the mission tokens won in it, shown once when the screen
// starts, in the small container for up to two goods and in the big one
// for more. With bets shown, the quantities are those of the table's bet.
class BackpackReviveScreen : public ReviveScreenView {
public:
    // Set in the template.
    engine::Ref<engine::Transform> _twoOrLessGoodsContainer;
    engine::Ref<engine::Transform> _threeOrMoreGoodsContainer;

    // Awarded goods, or else an initialised battle pass with inventory goods.
    bool ShouldShowReviveScreen() override;
    // Fills the container that fits the goods through the platform's goods
    // adapter.
    void Init();
    // The mission tokens won so far; nullopt without Gondel game data, a
    // phase model or the Gondel awards director.
    std::optional<QuarloGoodsList> GetAwardsGoodsList() const;
    // The inventory's goods and the awarded ones, stacked by kind; with bets
    // shown, a copy with every quantity times the table's bet multiplier.
    // The match's lists are never changed.
    QuarloGoodsList GetGoodsToShow(const InGameInventoryCommandDTO* inventoryData) const;

protected:
    void Start() override;
};
