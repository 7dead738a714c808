#pragma once

#include <string>
#include <vector>

namespace engine {

// A property curve of a clip: keys (time in seconds, value of 1 to 4 floats)
// for `property` of the object at `path` below the animator. Kept as read;
// drawing them comes with the renderer.
struct AnimationTrack {
    struct Key {
        float time = 0;
        std::vector<float> value;
    };

    std::string path;
    std::string property;
    std::vector<Key> keys;
};

}  // namespace engine
