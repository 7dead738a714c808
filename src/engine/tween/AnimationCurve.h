#pragma once

#include <initializer_list>
#include <vector>

#include "engine/tween/Keyframe.h"

namespace engine {

// A curve of float values over time, given by keys with tangents and
// evaluated as a cubic Hermite spline between neighbouring keys. Outside the
// keys' range the curve holds the first or the last value (clamp). Used as a
// tween ease (it then maps progress 0..1 to its value) and for authored
// value curves. A plain value type: copies are independent.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for a curve without keys; the key's value for a single key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    int Length() const { return static_cast<int>(m_keys.size()); }

    // Adds a key with flat tangents. Returns its index, or -1 (nothing
    // added) when a key at that exact time exists already.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Removes the key at index i; an index out of range does nothing.
    void RemoveKey(int i);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    void SortKeys();

    std::vector<Keyframe> m_keys;
};

}  // namespace engine
