#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::detail {

namespace {
Duration SaturatingAdd(Duration a, Duration b) {
    if (b > Duration::zero() && a > Duration::max() - b)
        return Duration::max();
    return a + b;
}
}  // namespace

void TweenCore::SetTarget(const Object* target) {
    m_targetKey = target;
    m_targetOwner = nullptr;
    m_targetLife.reset();
    if (!target)
        return;
    m_targetLife = target->Life();
    if (auto* transform = dynamic_cast<const Transform*>(target))
        m_targetOwner = &transform->GameObject();
}

const GameObject* TweenCore::ErrorObject() const {
    if (!m_targetKey || TargetGone())
        return nullptr;
    if (m_targetOwner)
        return static_cast<const GameObject*>(m_targetOwner);
    if (auto* go = dynamic_cast<const GameObject*>(m_targetKey))
        return go;
    if (auto* c = dynamic_cast<const Component*>(m_targetKey))
        return &c->GameObject();
    return nullptr;
}

bool TweenCore::TargetGone() const {
    return m_targetLife && !m_targetLife->alive;
}

float TweenCore::ElapsedPercentage() const {
    if (m_state == State::Completed)
        return 1;
    if (m_state == State::Waiting || duration <= Duration::zero())
        return 0;
    return static_cast<float>(std::clamp(ToSeconds(m_elapsed) / ToSeconds(duration), 0.0, 1.0));
}

TweenCore& TweenCore::Root() {
    TweenCore* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return *t;
}

Duration TweenCore::Span() const {
    return SaturatingAdd(std::max(delay, Duration::zero()), std::max(duration, Duration::zero()));
}

float TweenCore::Eased(float t) const {
    if (curve)
        return curve->Evaluate(t);
    return EvaluateEase(ease, t);
}

void TweenCore::RunCallback(const std::function<void()>& callback, const char* hook) const {
    if (!callback)
        return;
    try {
        callback();
    } catch (...) {
        ExceptionGuard::Report("Tween", hook, ErrorObject(), std::current_exception());
    }
}

template <typename Fn>
bool TweenCore::Guarded(const char* hook, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        ExceptionGuard::Report("Tween", hook, ErrorObject(), std::current_exception());
        End(false);
        return false;
    }
}

void TweenCore::Advance(Duration delta) {
    if (!IsActive())
        return;
    auto self = shared_from_this();
    if (TargetGone()) {
        End(false);
        return;
    }
    if (m_state == State::Waiting) {
        if (m_seen)
            m_delayElapsed = SaturatingAdd(m_delayElapsed, delta);
        m_seen = true;
        if (m_delayElapsed < delay)
            return;
        Begin();
        if (IsActive())
            ApplyAt(Duration::zero());
        return;
    }
    m_elapsed = SaturatingAdd(m_elapsed, delta);
    ApplyAt(m_elapsed);
}

void TweenCore::SeekNested(Duration position) {
    if (!IsActive())
        return;
    auto self = shared_from_this();
    if (TargetGone()) {
        End(false);
        return;
    }
    if (m_state == State::Waiting) {
        if (position < delay)
            return;
        m_seen = true;
        Begin();
        if (!IsActive())
            return;
    }
    m_elapsed = std::max(Duration::zero(), position - delay);
    ApplyAt(m_elapsed);
}

void TweenCore::Begin() {
    m_state = State::Running;
    m_elapsed = Duration::zero();
    if (!Guarded("Start", [&] { CaptureStart(); }))
        return;
    RunCallback(onStart, "OnStart");
}

void TweenCore::ApplyAt(Duration elapsed) {
    if (!IsActive())
        return;
    if (elapsed >= duration) {
        End(true);
        return;
    }
    const float t = static_cast<float>(ToSeconds(elapsed) / ToSeconds(duration));
    if (!Guarded("Update", [&] { ApplyProgress(t, Eased(t)); }))
        return;
    if (IsActive())
        RunCallback(onUpdate, "OnUpdate");
}

void TweenCore::Kill(bool complete) {
    TweenCore& root = Root();
    root.End(complete);
}

void TweenCore::End(bool complete) {
    if (!IsActive())
        return;
    auto self = shared_from_this();
    if (complete && TargetGone())
        complete = false;
    if (complete) {
        // Completing a tween that has not begun begins it first, so that a
        // relative end is known and OnStart precedes OnComplete.
        if (!HasBegun()) {
            Begin();
            if (!IsActive())
                return;
        }
        if (!Guarded("Update", [&] { ApplyEnd(); }))
            return;  // Guarded ended it as killed
        if (!IsActive())
            return;  // a callback of a nested tween killed it meanwhile
        m_elapsed = duration;
        m_state = State::Completed;
        RunCallback(onUpdate, "OnUpdate");
        RunCallback(onComplete, "OnComplete");
    } else {
        m_state = State::Killed;
        OnKilled();
    }
    RunCallback(onKill, "OnKill");
    Resolve(complete);
}

void TweenCore::Resolve(bool completed) {
    // Registrations go first: one of them may be the one running right now.
    auto registrations = std::move(m_cancelRegistrations);
    m_cancelRegistrations.clear();
    registrations.clear();
    if (m_completion) {
        TaskCompletionSource<bool> source = *m_completion;
        source.TrySetResult(completed);
    }
}

Task<bool> TweenCore::Completion(const CancellationToken& token) {
    if (!IsActive())
        return Task<bool>::FromResult(m_state == State::Completed);
    if (!m_completion)
        m_completion.emplace();
    Task<bool> task = m_completion->Task();
    if (token.CanBeCanceled()) {
        std::weak_ptr<TweenCore> weak = weak_from_this();
        auto registration = token.Register([weak] {
            if (auto core = weak.lock())
                core->Kill(false);
        });
        if (IsActive())
            m_cancelRegistrations.push_back(std::move(registration));
    }
    return task;
}

}  // namespace engine::detail
