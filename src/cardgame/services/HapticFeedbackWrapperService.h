#pragma once

#include "engine/core/Component.h"
#include "platform/audio/HapticPresetKind.h"
#include "platform/audio/IQuarloHapticsController.h"

class QuarloHapticsController;

// The table's one way to vibrate: match code plays selection, success or
// warning feedback through it without knowing the platform's controller
// (QO::C().Haptics(), taken by Register). Whether anything is felt is the
// controller's choice (its stored switch). Before Register nothing plays.
// The built-in presets and the paired forms need the platform's concrete
// controller; the paired forms play the Android member on every device.
// Main thread only.
class HapticFeedbackWrapperService : public engine::Component, public IQuarloHapticsController {
public:
    void SetEnableState(bool newValue) override;
    void PlayPreset(const QuarloHapticPreset& preset) override;
    void PlayPreset(const QuarloHapticPreset& androidPreset,
                    const QuarloHapticPreset& iosPreset) override;
    void PlayPattern(const QuarloHapticPattern& pattern) override;
    // The controller's switch (false before Register).
    bool IsHapticsEnabled() const override;
    virtual void Register();
    virtual void PlaySpecificPreset(HapticPresetKind presetType);
    virtual void PlayPattern(const QuarloHapticPattern& androidPattern,
                             const QuarloHapticPattern& iosPattern);

    void PlaySelection() { PlaySpecificPreset(HapticPresetKind::Selection); }
    void PlaySuccess() { PlaySpecificPreset(HapticPresetKind::Success); }
    void PlayWarning() { PlaySpecificPreset(HapticPresetKind::Warning); }
    // A custom preset of the three values, then its Debug line.
    void Play(float amplitude, float frequency, float duration);

protected:
    QuarloHapticsController* _hapticsController = nullptr;
};

// The wrapper that names each built-in preset in a Debug line before
// playing it.
class LoggingHapticFeedbackWrapperService : public HapticFeedbackWrapperService {
public:
    void PlaySpecificPreset(HapticPresetKind presetType) override;
};

// Click bindings for templates: the provider's wrapper plays Selection,
// Success or Warning; nothing without a provider or wrapper.
class HapticsOnClick : public engine::Component {
public:
    void DoSelect();
    void DoSuccess();
    void DoWarning();
};

// Plays its template-set preset straight through the platform's controller
// (usable outside the table scene).
class HapticPatternController : public engine::Component {
public:
    HapticPresetKind _hapticType = HapticPresetKind::None;

    void PlayHaptic();
};
