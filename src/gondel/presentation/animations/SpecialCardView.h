#pragma once

#include <any>
#include <memory>
#include <string>

#include "cardgame/mvp/AbstractView.h"
#include "engine/audio/AudioClip.h"

// Base of the special cards' effect views (change colour, discard all, king,
// plus, plus two). The effects are driven through their presenters' typed
// operations, never through the generic initialisers, which throw
// std::logic_error here. Main thread only.
class SpecialCardView : public AbstractView {
public:
    void InitializeView(const std::any& context) override;
    void UpdateView(const std::any& obj) override;

    // Plays the clip once on the default channel through the platform audio
    // controller; nothing for a missing clip. For the views' clip events.
    void PlayAnimationSound(const std::shared_ptr<const engine::AudioClip>& audioClip);
    // The clip of that asset key (the form animation events call).
    void PlayAnimationSound(std::string audioClip);

protected:
    // Throws std::logic_error naming the view's operation.
    [[noreturn]] static void NotImplemented(const char* operation);
};
