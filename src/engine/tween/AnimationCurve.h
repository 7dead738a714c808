#pragma once

#include <initializer_list>
#include <vector>

#include "engine/tween/Keyframe.h"

namespace engine {

// How a curve is read outside its keys' time range.
enum class CurveWrapMode { Clamp, Loop, PingPong };

// A curve of float values over time, given by keys with tangents and
// evaluated as a cubic Hermite spline between neighbouring keys. Before the
// first key and after the last the wrap modes apply: Clamp (the default)
// holds the first or the last value, Loop repeats the keys' range, PingPong
// repeats it forwards and backwards in turn. Used as a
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

    CurveWrapMode PreWrapMode() const { return m_preWrap; }
    CurveWrapMode PostWrapMode() const { return m_postWrap; }
    void SetPreWrapMode(CurveWrapMode mode) { m_preWrap = mode; }
    void SetPostWrapMode(CurveWrapMode mode) { m_postWrap = mode; }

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
    // time moved into the keys' range by the wrap mode of its side.
    float Wrapped(float time) const;
    float EvaluateInside(float time) const;

    std::vector<Keyframe> m_keys;
    CurveWrapMode m_preWrap = CurveWrapMode::Clamp;
    CurveWrapMode m_postWrap = CurveWrapMode::Clamp;
};

}  // namespace engine
