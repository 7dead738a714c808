#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// The draw penalty's sounds, played once each through the platform audio:
// the burst's sound grows with the penalty (+2, +4, +6, +8 and more), and
// four new penalty cards at once have a sound of their own. Main thread
// only.
class GondelConsumeAnimationSoundController : public engine::Component {
public:
    // "PlusTwoVFX" up to 2, "PlusFourVFX" for 3 and 4, "PlusSixVFX" for 5
    // and 6, "PlusEightVFX" from 7.
    void PlayPlusTwoVFXSound(int32_t plusTwoNumber);
    // "IGB_PlusFour_Play".
    void PlayPlusFourCardSound();
};
