#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

// The sounds of the tier-completed popup's transition screen. Nothing in
// code calls the three sound operations: the screen's transition clip does,
// by name, through its animation events. The looping clip stops with the
// screen. Missing clips play nothing (the controller's TryPlayClip).
class TransitionScreen : public engine::Component {
public:
    // The start sound, once.
    void PlayTransitionStartAudio();
    // The transition's loop.
    void PlayTransitioningAudioOnLoop();
    // The loop stopped, then the end sound once.
    void PlayTransitionEndAudio();

    // Template fields.
    std::shared_ptr<engine::AudioClip> transitionStartAudioClip;
    std::shared_ptr<engine::AudioClip> transitiongAudioClip;
    std::shared_ptr<engine::AudioClip> transitionEndAudioClip;

protected:
    void Destroyed() override;
};
