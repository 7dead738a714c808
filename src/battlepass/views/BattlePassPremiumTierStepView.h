#pragma once

#include "battlepass/views/BattlePassTierStepView.h"

namespace engine {
class GameObject;
}

// The premium tier's stage tile: a lock over the tile while the player does
// not hold the tier, and the click sound only then. Code only ever hides the
// lock; the template's state stands otherwise.
class BattlePassPremiumTierStepView : public BattlePassTierStepView {
public:
    static constexpr int32_t PREMIUM_TIER_ID = 2;

    // Template field.
    engine::Ref<engine::GameObject> _lockGO;

    void Init(BattlePassTileStatus battlePassTileStatus, const QuarloGoodsList& goodsList,
              int32_t stepIndex, int32_t tierIndex, bool shouldAnimateImmidiate) override;
    void TryPlayAudio() override;
};
