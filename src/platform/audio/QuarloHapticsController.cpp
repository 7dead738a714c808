/*
 * Turns presets, patterns and built-in kinds into calls on the installed haptics service, testing
 * m_enabled before a play call reaches it. First use makes the world's controller and then runs
 * Initialize, which gives the device its fallback and applies the stored switch. The two-platform
 * overloads play their Android argument through the single-argument ones, which hold the switch
 * test. A pattern takes a longer path: presets become clip bytes, the bytes a loaded clip, and the
 * clip is then played by its id.
 */
#include "platform/audio/QuarloHapticsController.h"

#include <memory>

#include "device/Services.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/Prefs.h"
#include "platform/audio/QuarloHapticsFactory.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// A haptics service has to be installed before the first call, since the pointer is dereferenced
// here.
device::Haptics& Device() {
    return *device::Services::Current().Haptics;
}

}  // namespace

QuarloHapticsController& QuarloControllers::Haptics() {
    return QuarloHapticsController::Instance();
}

QuarloHapticsController& QuarloHapticsController::Instance() {
    QuarloHapticsController* existing = engine::WorldScoped<QuarloHapticsController>::Get();
    if (existing != nullptr)
        return *existing;
    QuarloHapticsController& made = engine::WorldScoped<QuarloHapticsController>::GetOrCreate(
        [] { return std::unique_ptr<QuarloHapticsController>(new QuarloHapticsController()); });
    // Reached only by the call that made the object, so the stored settings are applied once per
    // instance.
    made.Initialize();
    return made;
}

void QuarloHapticsController::Initialize() {
    int32_t fallback = engine::Prefs::Store().GetInt(
        FALLBACK_PREF_KEY, static_cast<int32_t>(HapticPresetKind::LightImpact));
    // A stored number the package does not know would reach it as an invalid
    // kind.
    if (fallback < static_cast<int32_t>(HapticPresetKind::None) ||
        fallback > static_cast<int32_t>(HapticPresetKind::SoftImpact)) {
        QuarloLogger::WarnFormat("Stored haptics fallback {0} is not a preset; using LightImpact.",
                                 fallback);
        fallback = static_cast<int32_t>(HapticPresetKind::LightImpact);
    }
    Device().SetFallbackPreset(static_cast<HapticPresetKind>(fallback));
    // Only a stored 1 counts as on: 0 or 2 gives false, and a missing key reads as 1. On a fresh
    // instance m_enabled is still false, so this call cannot send Stop.
    SetEnableState(engine::Prefs::Store().GetInt(ENABLED_PREF_KEY, 1) == 1);
}

void QuarloHapticsController::SetEnableState(bool newValue) {
    // The old value is kept so that Stop goes out only on a change from on to off.
    const bool wasEnabled = m_enabled;
    m_enabled = newValue;
    engine::Prefs::Store().SetInt(ENABLED_PREF_KEY, newValue ? 1 : 0);
    if (wasEnabled && !newValue)
        Device().Stop();
}

void QuarloHapticsController::PlayPreset(const QuarloHapticPreset& preset) {
    // Tested before the switch, so an empty preset warns even while haptics are off.
    if (preset.IsEmpty()) {
        QuarloLogger::Warn("Haptic preset is empty, haptics will not be played.");
        return;
    }
    if (!m_enabled)
        return;
    Device().PlayConstant(preset.Amplitude(), preset.Frequency(), preset.Duration());
}

void QuarloHapticsController::PlayPreset(const QuarloHapticPreset& androidPreset,
                                         const QuarloHapticPreset& iosPreset) {
    // A warning on every tick of a loop that is silent here by design would
    // say nothing; a pair left empty on both platforms still warns.
    if (androidPreset.IsEmpty() && !iosPreset.IsEmpty())
        return;
    PlayPreset(androidPreset);
}

void QuarloHapticsController::PlayPattern(const QuarloHapticPattern& pattern) {
    if (!pattern.Presets()) {
        QuarloLogger::Warn("Haptic pattern is empty. Haptics will not be played for this clip.");
        return;
    }
    if (!m_enabled)
        return;
    const std::vector<uint8_t> bytes = QuarloHapticsFactory::PatternToByteArray(*pattern.Presets());
    device::Haptics& haptics = Device();
    const device::ClipId clip = haptics.LoadClip(std::string(bytes.begin(), bytes.end()));
    // Id 0 is treated as a refusal and must not be passed on to PlayClip.
    if (clip == 0) {
        QuarloLogger::Warn("Haptic clip was not accepted by the device.");
        return;
    }
    haptics.PlayClip(clip, false);
}

void QuarloHapticsController::PlayPreset(HapticPresetKind kind) {
    if (!m_enabled)
        return;
    Device().PlayPreset(kind);
}

void QuarloHapticsController::PlayPreset(HapticPresetKind androidPreset,
                                         HapticPresetKind /*iosPreset*/) {
    PlayPreset(androidPreset);
}
