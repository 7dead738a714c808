#pragma once

#include <string>

#include "engine/core/Component.h"

// Lets the tutorial's animation events play a sound: the event's argument
// is the clip's asset key, played once on the sound channels. An event
// without a clip plays nothing and logs nothing. Main thread only.
class FTUEPlayAnimationSound : public engine::Component {
public:
    void PlayAnimationSound(std::string audioClip);
};
