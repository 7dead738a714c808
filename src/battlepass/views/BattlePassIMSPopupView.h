#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// The pass's content in an in-app-message popup: the premium tier's goods,
// or no goods container at all when that tier has none. Main thread only.
class BattlePassIMSPopupView : public engine::Component {
public:
    static constexpr int32_t PREMIUM_TIER_INDEX = 1;  // 0-based

    // Template field.
    engine::Ref<engine::Transform> _battlePassGoodsContainer;

protected:
    // The goods, at the first frame.
    void Start() override;
};
