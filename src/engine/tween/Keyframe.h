#pragma once

namespace engine {

// One key of an AnimationCurve: the value at a time, with the slopes of the
// curve arriving at (inTangent) and leaving (outTangent) the key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace engine
