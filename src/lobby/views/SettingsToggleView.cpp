/*
 * Runs an on/off switch whose setting is handled by a subclass. Created finds the toggle, then
 * Start reads the state through ShouldToggleBeEnabled and adds the listeners that send a flip to
 * UpdateVisuals and ToggleSetting.
 */
#include "lobby/views/SettingsToggleView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "platform/audio/QuarloAudioController.h"

void SettingsToggleView::Created() {
    _toggle = GameObject().GetComponent<engine::Toggle>();
}

void SettingsToggleView::Start() {
    InitToggle();
}

void SettingsToggleView::InitToggle() {
    const bool isOn = ShouldToggleBeEnabled();
    if (_toggle) {
        // Set silently and before the listeners exist, so that showing the stored state does not
        // write it back.
        _toggle->SetIsOnWithoutNotify(isOn);
        _toggle->OnValueChanged().AddListener([this](bool value) { UpdateVisuals(value); });
        _toggle->OnValueChanged().AddListener([this](bool value) { ToggleSetting(value); });
    }
    // Needed because the silent set above calls no listener.
    UpdateVisuals(isOn);
}

void SettingsToggleView::UpdateVisuals(bool isOn) {
    if (_onVisuals)
        _onVisuals->SetActive(isOn);
    if (_offVisuals)
        _offVisuals->SetActive(!isOn);
}

void SettingsToggleView::PlayToggleSound() {
    if (!_toggleSoundEffect)
        return;
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->PlaySound(_toggleSoundEffect, false);
}
