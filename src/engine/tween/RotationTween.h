#pragma once

#include <functional>
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine::detail {

// A rotation tween given by Euler angles (degrees); a relative one adds the
// angles to the start's.
class RotationTween final : public TweenCore {
public:
    RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                  Vector3 endEuler)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_endEuler(endEuler) {}

private:
    void CaptureStart() override {
        m_start = m_getter();
        m_end = relative ? m_start * Quaternion::Euler(m_endEuler) : Quaternion::Euler(m_endEuler);
    }
    void ApplyProgress(float, float eased) override {
        m_setter(Interpolate(m_start, m_end, eased));
    }
    void ApplyEnd() override { m_setter(m_end); }

    std::function<Quaternion()> m_getter;
    std::function<void(Quaternion)> m_setter;
    Vector3 m_endEuler;
    Quaternion m_start, m_end;
};

}  // namespace engine::detail
