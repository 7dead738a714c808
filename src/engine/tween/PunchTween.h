#pragma once

#include <functional>
#include <utility>

#include <cmath>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine::detail {

// A punch: offset(t) = punch * (1 - t) * s(t) with s(t) = sin(2 pi n t),
// n = max(vibrato, 1) / 2 cycles, negative lobes scaled by elasticity. It
// ends where it started. Progress is linear unless an ease was set.
class PunchTween final : public TweenCore {
public:
    PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
               int vibrato, float elasticity)
        : m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_punch(punch),
          m_cycles(static_cast<float>(vibrato < 1 ? 1 : vibrato) / 2),
          m_elasticity(elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity)) {}

    // The offset from the start at progress t.
    static Vector3 Offset(Vector3 punch, float cycles, float elasticity, float t) {
        constexpr float kTwoPi = 6.28318530717958647692f;
        float s = std::sin(kTwoPi * cycles * t);
        if (s < 0)
            s *= elasticity;
        return punch * ((1 - t) * s);
    }

private:
    void CaptureStart() override { m_start = m_getter(); }
    void ApplyProgress(float t, float eased) override {
        m_setter(m_start + Offset(m_punch, m_cycles, m_elasticity, easeSet ? eased : t));
    }
    void ApplyEnd() override { m_setter(m_start); }

    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    Vector3 m_punch;
    float m_cycles;
    float m_elasticity;
    Vector3 m_start;
};

}  // namespace engine::detail
