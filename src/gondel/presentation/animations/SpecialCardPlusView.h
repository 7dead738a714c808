#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/SpecialCardView.h"
#include "platform/common/SerializedDictionary.h"

// The plus card's overlay: a clip in the card's colour. Main thread only.
class SpecialCardPlusView : public SpecialCardView {
public:
    // Set in the template.
    engine::Ref<engine::Animator> _animator;
    // Colour letter -> the animator state of that colour.
    SerializedDictionary<std::string, std::string> colorToAnimationName;
    float _delayBeforeAnimationStart = 0.3f;

    // After _delayBeforeAnimationStart, plays the colour's state and
    // completes when the animator stops; at once without an animator, and
    // after the warning "Can't get AnimationClip for SpecialCardPlusView <c>
    // color" for a colour without a state.
    engine::Task<void> PlayAnimation(std::string color);

private:
    engine::Task<void> PlayColor(std::string clip);
};
