#pragma once

#include <functional>
#include <utility>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A blendable change: each phase adds to the value only what its own eased
// part of `by` grew since the last phase, so several running on one value
// add up instead of overwriting each other.
class BlendTween final : public TweenCore {
public:
    BlendTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 by)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_by(by) {}

private:
    void CaptureStart() override { m_applied = {}; }
    void ApplyProgress(float, float eased) override { MoveTo(m_by * eased); }
    void ApplyEnd() override { MoveTo(m_by); }
    void MoveTo(Vector3 part) {
        m_setter(m_getter() + (part - m_applied));
        m_applied = part;
    }

    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    Vector3 m_by;
    Vector3 m_applied;
};

}  // namespace engine::detail
