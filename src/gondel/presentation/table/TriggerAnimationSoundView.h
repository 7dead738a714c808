#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// Plays a sound from an animation's sound event, through the platform audio
// controller. Clips authored in data are named by their asset key (the form
// the animation events call). Nothing for a missing clip or without an audio
// controller. Main thread only.
class TriggerAnimationSoundView : public engine::Component {
public:
    void PlayAnimationSound(const std::shared_ptr<const engine::AudioClip>& audioClip);
    // The clip of that asset key; nothing for an empty key.
    void PlayAnimationSound(std::string audioClip);
};
