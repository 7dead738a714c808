#pragma once

#include "platform/audio/QuarloHapticPreset.h"

// The haptic presets every pass view plays through the controller's
// TryPlayHaptic: weak for taps on buttons and titles, medium for the stage
// tiles and the vault payout; strong is kept for the pass's bigger moments.
struct BattlePassHapticsConstants {
    BattlePassHapticsConstants() = delete;

    // Amplitude, frequency, duration in seconds.
    static inline const QuarloHapticPreset WeakPreset{0.156f, 0.156f, 0.04f};
    static inline const QuarloHapticPreset MediumPreset{0.471f, 0.471f, 0.08f};
    static inline const QuarloHapticPreset StrongPreset{1.0f, 1.0f, 0.16f};
};
