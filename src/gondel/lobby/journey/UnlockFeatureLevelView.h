#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The level badge beside a journey tile: the unlock level, on a locked or an
// unlocked face.
class UnlockFeatureLevelView : public engine::Component {
public:
    engine::Ref<engine::Text> _levelIndicator;
    engine::Ref<engine::GameObject> _lockContainer;
    engine::Ref<engine::GameObject> _unlockContainer;

    // Shows the lock face when isLocked, else the unlocked one, and the level
    // in decimal.
    void InitView(bool isLocked, int32_t level);
};
