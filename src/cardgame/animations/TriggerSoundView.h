#pragma once

#include <string>

#include "engine/core/Component.h"

// Plays a sound by key; templates bind PlaySound to animation events or
// buttons. Main thread only.
class TriggerSoundView : public engine::Component {
public:
    // Plays soundKey through the audio controller; nothing without one.
    void PlaySound(std::string soundKey);
};
