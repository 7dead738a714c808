#pragma once

#include <string>

#include "engine/anim/ClipWrapMode.h"

namespace engine {

// What callers may ask of a clip: its name, its length in seconds, how it
// wraps and its playback speed.
struct ClipInfo {
    std::string name;
    float length = 0;
    ClipWrapMode wrapMode = ClipWrapMode::Once;
    float speed = 1;
};

}  // namespace engine
