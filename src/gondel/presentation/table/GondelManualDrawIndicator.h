#pragma once

#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"

// The manual-draw arrow: its clip's event plays the arrow's sound. Main
// thread only.
class GondelManualDrawIndicator : public engine::Component {
public:
    // Set in the template; may be absent.
    std::shared_ptr<const engine::AudioClip> drawAudioClip;

    // Called by an event of the arrow's clip.
    void AnimEventPlayArrowSound();
};
