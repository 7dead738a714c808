#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
class Toggle;
}  // namespace engine

// One on/off switch of the settings popup, for a setting that a platform
// service owns and stores. When it first starts it shows the service's
// state (set without notifying), then follows the player's flips: the on
// or off visuals, the toggle sound, and the service's switch. It reads the
// state once; changes made elsewhere while it is shown are not followed.
// Main thread only.
class SettingsToggleView : public engine::Component {
public:
    virtual void PlayToggleSound();
    virtual void InitToggle();
    virtual void UpdateVisuals(bool isOn);
    // Plays the toggle sound, then switches the setting.
    virtual void ToggleSetting(bool isEnabled) = 0;
    virtual bool ShouldToggleBeEnabled() = 0;

    engine::Toggle* Toggle() const { return _toggle.Get(); }

    // Template fields.
    engine::Ref<engine::GameObject> _onVisuals;
    engine::Ref<engine::GameObject> _offVisuals;
    std::shared_ptr<const engine::AudioClip> _toggleSoundEffect;

protected:
    void Created() override;
    void Start() override;

    engine::Ref<engine::Toggle> _toggle;
};
