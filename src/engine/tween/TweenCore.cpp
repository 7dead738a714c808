/*
 * Moves one tween through its life, from waiting to running to completed or killed. Advance (time
 * deltas) and SeekNested (absolute positions) both lead through Begin to ApplyAt, which closes the
 * loops passed and then writes the eased value through the subclass hooks. Each ending goes
 * through End, which resolves Completion last. User code may kill the tween in the middle of a
 * step, so its state is checked again after callbacks.
 */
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
    // The shared life state outlives the object, so TargetGone can tell that the target is
    // destroyed without touching m_targetKey, which may dangle by then.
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
    return static_cast<float>(std::clamp(ToSeconds(m_loopElapsed) / ToSeconds(duration), 0.0, 1.0));
}

TweenCore& TweenCore::Root() {
    TweenCore* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return *t;
}

Duration TweenCore::Span() const {
    const Duration one = std::max(duration, Duration::zero());
    Duration all = one;
    // Dividing the maximum by loops tests for overflow before multiplying. A 1 s delay with three
    // 2 s loops gives 7 s; a negative count skips this and takes one loop.
    if (loops > 1)
        all = one.count() > Duration::max().count() / loops ? Duration::max() : one * loops;
    return SaturatingAdd(std::max(delay, Duration::zero()), all);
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
    // Callbacks below may drop the last outside reference; this one keeps the tween alive until
    // the method returns.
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
        // Time beyond the delay is dropped: with a 0.1 s delay and 0.06 s phases, the third phase
        // begins the tween at 0, not at 0.02 s.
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
    // After RewindNested the tween is already Running, so a position inside the delay gets here;
    // the clamp holds it at the start. Position 1.5 s with a 0.5 s delay gives 1 s.
    m_elapsed = std::max(Duration::zero(), position - delay);
    ApplyAt(m_elapsed);
}

void TweenCore::RewindNested() {
    if (!HasBegun() || m_state == State::Killed)
        return;
    // A completed tween becomes Running again, so the next SeekNested skips Begin: the start value
    // is not captured again and OnStart does not run twice.
    m_state = State::Running;
    m_elapsed = Duration::zero();
    m_loopElapsed = Duration::zero();
    m_completedLoops = 0;
}

void TweenCore::Begin() {
    // Set before the hooks run: Kill(true) from OnStart must find the tween begun, or End would
    // call Begin again.
    m_state = State::Running;
    m_elapsed = Duration::zero();
    m_loopElapsed = Duration::zero();
    m_completedLoops = 0;
    if (!Guarded("Start", [&] { CaptureStart(); }))
        return;
    RunCallback(onStart, "OnStart");
}

void TweenCore::ApplyAt(Duration elapsed) {
    if (!IsActive())
        return;
    int64_t loopIndex = 0;
    Duration local = elapsed;
    if (duration <= Duration::zero()) {
        // A loop without length ends at every phase that sees it.
        loopIndex = m_completedLoops + 1;
        local = Duration::zero();
    } else if (elapsed >= duration) {
        // Whole loops passed: 2.5 s of 1 s loops gives index 2 with 0.5 s left. Exactly 1 s gives
        // index 1, so a loop ends on reaching its duration.
        loopIndex = elapsed / duration;
        local = elapsed - duration * loopIndex;
    }
    if (!PassLoops(loopIndex))
        return;
    m_loopElapsed = local;
    float t = duration > Duration::zero()
                  ? static_cast<float>(ToSeconds(local) / ToSeconds(duration))
                  : 0.0f;
    // Mirrored before easing, so a backward loop retraces the forward values: a quarter of the way
    // in, t is 0.75.
    if (PlayingBackward())
        t = 1 - t;
    if (!Guarded("Update", [&] { ApplyProgress(t, Eased(t)); }))
        return;
    if (IsActive())
        RunCallback(onUpdate, "OnUpdate");
}

bool TweenCore::PassLoops(int64_t loopIndex) {
    while (m_completedLoops < loopIndex) {
        // The last loop ends through End, which writes the final value itself; with 3 loops that
        // is when 2 are completed. Time left over is ignored.
        if (!Endless() && m_completedLoops + 1 >= loops) {
            End(true);
            return false;
        }
        if (!Guarded("Update", [&] { ApplyFinal(); }))
            return false;
        // Counted only after ApplyFinal, which reads this count to find the direction of the loop
        // being ended.
        ++m_completedLoops;
        RunCallback(onStepComplete, "OnStepComplete");
        if (!IsActive())
            return false;
        if (!Guarded("Update", [&] { OnLoopsPassed(1); }))
            return false;
        // A zero-length loop: one per phase, not an endless spin here.
        if (duration <= Duration::zero())
            break;
    }
    return IsActive();
}

void TweenCore::ApplyFinal() {
    m_loopElapsed = duration;
    if (PlayingBackward())
        ApplyProgress(0, Eased(0));
    else
        ApplyEnd();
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
        // Completing early skips to the last loop (an endless tween stays in
        // the loop it is in).
        if (!Endless() && m_completedLoops + 1 < loops) {
            // With 5 loops and 1 completed, 3 are skipped and the count becomes 4. Moving it to
            // the last loop also gives ApplyFinal the right Yoyo direction.
            const int64_t skipped = loops - 1 - m_completedLoops;
            if (!Guarded("Update", [&] { OnLoopsPassed(skipped); }))
                return;
            m_completedLoops = loops - 1;
        }
        if (!Guarded("Update", [&] { ApplyFinal(); }))
            return;  // Guarded ended it as killed
        if (!IsActive())
            return;  // a callback of a nested tween killed it meanwhile
        m_loopElapsed = duration;
        // Set before the callbacks, so a Kill from one of them returns at once and OnComplete and
        // OnKill cannot run twice.
        m_state = State::Completed;
        RunCallback(onUpdate, "OnUpdate");
        RunCallback(onStepComplete, "OnStepComplete");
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
        // The tween may have ended during registration; Resolve has then already emptied the list,
        // and the task taken above holds the result.
        if (IsActive())
            m_cancelRegistrations.push_back(std::move(registration));
    }
    return task;
}

}  // namespace engine::detail
