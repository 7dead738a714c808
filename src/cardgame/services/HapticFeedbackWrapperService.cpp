/*
 * Passes haptic requests on to the controller that Register takes from the platform; until then
 * the pointer is null and nothing is played. Click components reach the wrapper through the
 * ServiceProvider, so the logging variant, when it is the one set there, also names their presets.
 * HapticPatternController goes to the platform directly and needs no Register.
 */
#include "cardgame/services/HapticFeedbackWrapperService.h"

#include <string>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"

void HapticFeedbackWrapperService::Register() {
    _hapticsController = &QO::C().Haptics();
}

void HapticFeedbackWrapperService::SetEnableState(bool newValue) {
    if (_hapticsController != nullptr)
        _hapticsController->SetEnableState(newValue);
}

bool HapticFeedbackWrapperService::IsHapticsEnabled() const {
    return _hapticsController != nullptr && _hapticsController->IsHapticsEnabled();
}

void HapticFeedbackWrapperService::PlaySpecificPreset(HapticPresetKind presetType) {
    if (_hapticsController != nullptr)
        _hapticsController->PlayPreset(presetType);
}

void HapticFeedbackWrapperService::Play(float amplitude, float frequency, float duration) {
    PlayPreset(QuarloHapticPreset(amplitude, frequency, duration));
    // Written with or without a controller, so the line shows the request, not that something
    // played. std::to_string gives six decimals: 0.5 reads 0.500000.
    DebugLogUtils::Log("Playing Haptic with- amplitude:" + std::to_string(amplitude) +
                           ",frequency:" + std::to_string(frequency) +
                           ",duration:" + std::to_string(duration),
                       LoggingLevel::Debug);
}

void HapticFeedbackWrapperService::PlayPreset(const QuarloHapticPreset& preset) {
    if (_hapticsController != nullptr)
        _hapticsController->PlayPreset(preset);
}

// Calls the controller itself, so an override of the one-preset form does not see paired presets;
// the paired pattern form below does go through its one-pattern form.
void HapticFeedbackWrapperService::PlayPreset(const QuarloHapticPreset& androidPreset,
                                              const QuarloHapticPreset& /*iosPreset*/) {
    if (_hapticsController != nullptr)
        _hapticsController->PlayPreset(androidPreset);
}

void HapticFeedbackWrapperService::PlayPattern(const QuarloHapticPattern& pattern) {
    if (_hapticsController != nullptr)
        _hapticsController->PlayPattern(pattern);
}

void HapticFeedbackWrapperService::PlayPattern(const QuarloHapticPattern& androidPattern,
                                               const QuarloHapticPattern& /*iosPattern*/) {
    PlayPattern(androidPattern);
}

void LoggingHapticFeedbackWrapperService::PlaySpecificPreset(HapticPresetKind presetType) {
    DebugLogUtils::Log(
        "playing haptic feedback with " + std::string(HapticPresetKindName(presetType)),
        LoggingLevel::Debug);
    // The qualified name calls the base version; an unqualified call would come back here without
    // end.
    HapticFeedbackWrapperService::PlaySpecificPreset(presetType);
}

namespace {

void PlayThroughProvider(HapticPresetKind kind) {
    // Looked up at each click, because the provider changes with the table scene.
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider != nullptr && provider->hapticFeedbackWrapperService)
        provider->hapticFeedbackWrapperService->PlaySpecificPreset(kind);
}

}  // namespace

void HapticsOnClick::DoSelect() {
    PlayThroughProvider(HapticPresetKind::Selection);
}

void HapticsOnClick::DoSuccess() {
    PlayThroughProvider(HapticPresetKind::Success);
}

void HapticsOnClick::DoWarning() {
    PlayThroughProvider(HapticPresetKind::Warning);
}

void HapticPatternController::PlayHaptic() {
    QO::C().Haptics().PlayPreset(_hapticType);
}
