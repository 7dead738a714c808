#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationTrack.h"

namespace engine {

// An authored clip: a name, a length in seconds, whether it loops, its
// events and its property tracks. Shared by animator controllers and clip
// players, which look clips up by name. A plain value type.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimationTrack> tracks;
};

}  // namespace engine
