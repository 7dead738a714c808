#pragma once

#include "engine/core/Component.h"
#include "platform/audio/HapticPresetKind.h"

// Plays a haptic preset when the button on its own object is pressed,
// through that button's double-click protection. None plays nothing.
class QuarloButtonHaptics : public engine::Component {
public:
    void PlayHaptics();

    HapticPresetKind hapticPattern = HapticPresetKind::None;

protected:
    void Start() override;
};
