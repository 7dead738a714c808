#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

// The pass popup's gold pass button: the weak haptic, then the premium offer
// over the current popup, or for a player who holds the premium tier only
// the false-click sound. Main thread only.
class BattlePassGoldPassButton : public engine::Component {
public:
    static constexpr int32_t PREMIUM_TIER = 2;

    // Template field.
    std::shared_ptr<engine::AudioClip> _audioClipFalseClick;

    // Bound to the button on the template.
    void OnClick();
};
