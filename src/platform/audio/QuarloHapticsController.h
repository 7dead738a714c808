#pragma once

#include "platform/audio/HapticPresetKind.h"
#include "platform/audio/IQuarloHapticsController.h"

// The haptics service: plays presets, pattern clips and the package's
// built-in kinds on the installed device::Haptics, behind the player's
// switch. The switch is stored as "HapticsEnabled" (1 on, anything else
// off; absent means on); while it is off nothing plays, and switching it off
// stops a running haptic. "HapticsFallback" (absent: 4, LightImpact) names
// what a device that cannot play constants or clips plays instead.
//
//   QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
//
// One instance per world, made on first use (Instance). Main thread only.
class QuarloHapticsController : public IQuarloHapticsController {
public:
    static constexpr const char* ENABLED_PREF_KEY = "HapticsEnabled";
    static constexpr const char* FALLBACK_PREF_KEY = "HapticsFallback";

    // The one controller, made on first use: it sets the device's fallback
    // from the store and applies the stored switch (storing it again).
    static QuarloHapticsController& Instance();

    QuarloHapticsController(const QuarloHapticsController&) = delete;
    QuarloHapticsController& operator=(const QuarloHapticsController&) = delete;

    void SetEnableState(bool newValue) override;
    // The empty preset warns and plays nothing.
    void PlayPreset(const QuarloHapticPreset& preset) override;
    // This platform's (Android's) preset only. Left all-zero beside an iOS
    // preset it is a deliberate silence on this platform (the build tick's),
    // not a preset someone forgot: it plays nothing and does not warn.
    void PlayPreset(const QuarloHapticPreset& androidPreset,
                    const QuarloHapticPreset& iosPreset) override;
    // A pattern without a preset list warns and plays nothing.
    void PlayPattern(const QuarloHapticPattern& pattern) override;
    bool IsHapticsEnabled() const override { return m_enabled; }

    void PlayPreset(HapticPresetKind kind);
    // Plays the Android kind.
    void PlayPreset(HapticPresetKind androidPreset, HapticPresetKind iosPreset);

private:
    QuarloHapticsController() = default;
    void Initialize();

    bool m_enabled = false;  // until Initialize applies the stored switch
};
