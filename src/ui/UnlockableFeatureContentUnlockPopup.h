#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "ui/PopupView.h"
#include "ui/UnlockableFeatureModel.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine
class LayeredTextView;

// The popup that announces one unlocked feature: its title and icon from
// the unlockable features' content, an unlock animation with a haptic and a
// sound after a delay. A tap during the animation skips it ("Skip" trigger,
// a light haptic); a tap afterwards closes the popup. The controller queues
// it and calls Initialize. Main thread only.
class UnlockableFeatureContentUnlockPopup : public PopupView {
public:
    UnlockableFeatureContentUnlockPopup() { block = true; }

    // Fills the popup and plays the unlock animation; the popup is skippable
    // until it ends. An absent feature leaves the title and icons empty.
    // Owned by the popup: it ends (cancelled) when the popup is destroyed.
    engine::Task<void> Initialize(std::optional<UnlockableFeatureModel> featureModel);
    // Skips while skippable, else closes.
    void OnButtonClick();
    // Stops the unlock animation, plays the skip trigger and a light haptic;
    // a tap from now on closes.
    void SkipAnimation();
    // Sets the trigger and awaits the animator's new state; at once without
    // an animator.
    engine::Task<void> PlayAnimationTrigger(const std::string& animTrigger);

    bool IsSkipable() const { return _isSkipable; }

    engine::Ref<engine::Button> _button;
    engine::Ref<LayeredTextView> _layeredText;
    engine::Ref<engine::Image> _backgroundFeatureIcon;
    engine::Ref<engine::Image> _foregroundFeatureIcon;
    engine::Ref<engine::Animator> _animator;
    std::string _entryAnimTrigger = "Unlock";
    std::string _skipAnimTrigger = "Skip";
    float _hapticDelayFromAnimationStart = 0;
    std::string _unlockAudioClipName;
    bool _isSkipable = true;

protected:
    void Destroyed() override;

private:
    engine::Task<void> InitializeBody(std::optional<UnlockableFeatureModel> featureModel);
    void CancelAnimation();

    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
};
