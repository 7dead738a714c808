#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The journey's marker of the player's level.
class PlayerJourneyLevelIndicatorView : public engine::Component {
public:
    engine::Ref<engine::Text> _levelText;

    // The level in decimal.
    void SetText(int32_t level);
};
