#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine::detail {

// A tween of one value of type T read by a getter and written by a setter.
// A relative tween ends at start + end; an Incremental loop moves on by
// end - start each loop.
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
    void OnLoopsPassed(int64_t count) override {
        if (loopType != LoopType::Incremental)
            return;
        const T start = m_start;
        m_start = Interpolate(start, m_end, static_cast<float>(count));
        m_end = Interpolate(start, m_end, static_cast<float>(count + 1));
    }

    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_endArgument;
    T m_start{};
    T m_end{};
};

}  // namespace engine::detail
