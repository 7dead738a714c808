#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

// The tap target on the stage list's tier titles: a weak haptic and a
// "nothing here" sound.
class BattlePassTierTitlesHolderView : public engine::Component {
public:
    // Template field.
    std::shared_ptr<engine::AudioClip> _audioClipFalseClick;

    // Bound on the template.
    void OnClick();
};
