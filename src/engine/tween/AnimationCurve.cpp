#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : m_keys(keys) {
    SortKeys();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    SortKeys();
}

void AnimationCurve::SortKeys() {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Wrapped(float time) const {
    const float first = m_keys.front().time;
    const float last = m_keys.back().time;
    const float length = last - first;
    const CurveWrapMode mode = time < first ? m_preWrap : m_postWrap;
    if (mode == CurveWrapMode::Clamp || !(length > 0) || !std::isfinite(time))
        return std::clamp(time, first, last);
    const float offset = time - first;
    if (mode == CurveWrapMode::Loop) {
        float r = std::fmod(offset, length);
        if (r < 0)
            r += length;
        return first + r;
    }
    float r = std::fmod(offset, 2 * length);
    if (r < 0)
        r += 2 * length;
    return first + (r <= length ? r : 2 * length - r);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0;
    if (time < m_keys.front().time || time > m_keys.back().time)
        time = Wrapped(time);
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    if (time <= m_keys.front().time)
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;
    // The first key later than time; its predecessor is at or before it.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0)
        return k1.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0, 0});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time)
        return -1;
    at = m_keys.insert(at, key);
    return static_cast<int>(at - m_keys.begin());
}

void AnimationCurve::RemoveKey(int i) {
    if (i < 0 || i >= Length())
        return;
    m_keys.erase(m_keys.begin() + i);
}

}  // namespace engine
