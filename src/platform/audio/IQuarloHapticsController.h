#pragma once

#include "platform/audio/QuarloHapticPattern.h"
#include "platform/audio/QuarloHapticPreset.h"

// The haptics service as modules that only play effects see it.
class IQuarloHapticsController {
public:
    virtual ~IQuarloHapticsController() = default;

    // Switches haptics on or off and stores the switch.
    virtual void SetEnableState(bool newValue) = 0;
    virtual void PlayPreset(const QuarloHapticPreset& preset) = 0;
    // Plays the Android preset; the iOS one is for the other platform.
    virtual void PlayPreset(const QuarloHapticPreset& androidPreset,
                            const QuarloHapticPreset& iosPreset) = 0;
    virtual void PlayPattern(const QuarloHapticPattern& pattern) = 0;
    virtual bool IsHapticsEnabled() const = 0;
};
