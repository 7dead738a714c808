#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine::detail {

// A shake: the value moves through vibrato-per-second random offsets from
// its start (each up to `strength` per axis, each direction turned from the
// last by about 180 degrees give or take `randomness`), shrinking to nothing
// when fadeOut, and ends exactly on its start. Offsets come from the world's
// Random when the tween begins. T is the shaken value; Combine(start,
// offset) gives the value for an offset.
template <typename T>
class ShakeTween final : public TweenCore {
public:
    using Combine = T (*)(T start, Vector3 offset, bool snapping);

    ShakeTween(std::function<T()> getter, std::function<void(T)> setter, Combine combine,
               Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut)
        : m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_combine(combine),
          m_strength(strength),
          m_vibrato(vibrato < 1 ? 1 : vibrato),
          m_randomness(randomness < 0 ? 0 : (randomness > 180 ? 180 : randomness)),
          m_snapping(snapping),
          m_fadeOut(fadeOut) {}

private:
    void CaptureStart() override {
        m_start = m_getter();
        m_offsets.clear();
        const double seconds = ToSeconds(duration);
        if (!(seconds > 0))
            return;
        // Bounded, so that a huge duration cannot take all memory.
        const int count =
            static_cast<int>(std::clamp(std::round(m_vibrato * seconds), 1.0, 10000.0));
        constexpr float kDegrees = 3.14159265f / 180;
        float angle = Random::Range(0.0f, 360.0f);
        m_offsets.reserve(count + 1);
        m_offsets.push_back({});
        for (int i = 0; i < count; ++i) {
            const float size = m_fadeOut ? static_cast<float>(count - i) / count : 1.0f;
            const float tilt = Random::Range(-m_randomness, m_randomness) * kDegrees;
            const Vector3 direction{std::cos(angle * kDegrees) * std::cos(tilt),
                                    std::sin(angle * kDegrees) * std::cos(tilt), std::sin(tilt)};
            m_offsets.push_back(Vector3::Scale(direction, m_strength) * size);
            angle += 180 + Random::Range(-m_randomness, m_randomness);
        }
        m_offsets.push_back({});
    }
    void ApplyProgress(float, float eased) override {
        if (m_offsets.size() < 2) {
            m_setter(m_start);
            return;
        }
        const float position = std::clamp(eased, 0.0f, 1.0f) * (m_offsets.size() - 1);
        const std::size_t i = std::min(static_cast<std::size_t>(position), m_offsets.size() - 2);
        const Vector3 offset = Interpolate(m_offsets[i], m_offsets[i + 1], position - i);
        m_setter(m_combine(m_start, offset, m_snapping));
    }
    void ApplyEnd() override { m_setter(m_start); }

    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    Combine m_combine;
    Vector3 m_strength;
    int m_vibrato;
    float m_randomness;
    bool m_snapping;
    bool m_fadeOut;
    T m_start{};
    std::vector<Vector3> m_offsets;
};

}  // namespace engine::detail
