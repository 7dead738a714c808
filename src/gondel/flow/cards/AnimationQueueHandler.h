#pragma once

#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Plays clips on one clip player so that a clip asked for while another one
// plays follows it with a short cross-fade instead of cutting it off. Main
// thread only.
class AnimationQueueHandler : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::ClipPlayer> _animation;
    float _animationsFadeLength = 0.1f;

    // Behind a playing clip that does not loop: cross-faded in, queued
    // behind it. A looping clip never ends, and with nothing playing there
    // is nothing to wait for: then the clip plays at once.
    void Play(const std::string& animName);
};
