#pragma once

#include <string>

#include "engine/anim/ClipInfo.h"

// The clip that times one stage of the end-game screen for one result: its
// length in seconds is the stage's wait.
struct EndGameAnimationsData {
    engine::ClipInfo AnimationClip;
    // Authored beside the clip; the screen does not play it.
    std::string AnimationSoundEffectName;
};
