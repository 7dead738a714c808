#pragma once

#include <any>
#include <string>

#include "cardgame/mvp/AbstractView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

// The trump selection overlay: plays the chosen suit's animation with its
// sound. Main thread only.
class TrumpSelectView : public AbstractView {
public:
    static constexpr const char* TRUMP_SELECT_AUDIO_NAME = "TrumpSelectSoundEffect";

    // Set in the template.
    engine::Ref<engine::Animator> _animator;
    std::string _clubSelectedAnimationTrigger;
    std::string _diamondSelectedAnimationTrigger;
    std::string _heartsSelectedAnimationTrigger;
    std::string _spadesSelectedAnimationTrigger;

    // context: a TrumpSelectData. Plays the sound, then sets the suit's
    // trigger (none for another letter). Another context logs "No trump was
    // sent to TrumpSelectView to initialise" and shows nothing.
    void InitializeView(const std::any& context) override;
    // Throws std::logic_error: the selection never changes.
    void UpdateView(const std::any& obj) override;
};
