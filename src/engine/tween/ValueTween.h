#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine::detail {

// A tween of one value of type T read by a getter and written by a setter.
// A relative tween ends at start + end.
template <typename T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_endArgument(end) {}

private:
    void CaptureStart() override {
        m_start = m_getter();
        m_end = relative ? AddRelative(m_start, m_endArgument) : m_endArgument;
    }
    void ApplyProgress(float, float eased) override {
        m_setter(Interpolate(m_start, m_end, eased));
    }
    void ApplyEnd() override { m_setter(m_end); }

    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_endArgument;
    T m_start{};
    T m_end{};
};

}  // namespace engine::detail
