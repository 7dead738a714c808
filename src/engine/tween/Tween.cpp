/*
 * Forwards each call on a tween handle to the core it shares with its copies. Settings that shape
 * the motion are taken only before the tween begins, while the id and callbacks can be replaced
 * whenever there is a core. Path settings go through a cast to PathTween and do nothing for other
 * kinds of tween. An empty handle accepts every call and answers queries with false, zero or an
 * empty string.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/PathTween.h"
#include "engine/tween/TweenCore.h"

namespace engine {

bool Tween::Editable() const {
    return m_core && !m_core->HasBegun();
}

Tween& Tween::SetEase(Ease ease) {
    if (Editable()) {
        m_core->ease = ease;
        // A curve left from an earlier call has to go, since a core may look at it before the
        // named ease, as SequenceCore does.
        m_core->curve.reset();
        m_core->easeSet = true;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (Editable()) {
        m_core->curve = curve;
        // Tells tweens with timing of their own, such as PunchTween, to use the eased progress
        // instead of the linear one.
        m_core->easeSet = true;
    }
    return *this;
}

// A curve without keys leaves the present ease in force, so an unfilled curve field can be passed
// without a test.
Tween& Tween::SetEaseWhenKeyed(const AnimationCurve& curve) {
    if (curve.Length() > 0)
        SetEase(curve);
    return *this;
}

Tween& Tween::SetDelay(Duration delay) {
    if (Editable())
        m_core->delay = std::max(delay, Duration::zero());
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Editable()) {
        // Any negative count is stored as -1, and 0 becomes 1.
        m_core->loops = loops < 0 ? -1 : std::max(loops, 1);
        m_core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetLookAt(float lookAhead) {
    if (Editable()) {
        if (auto* path = dynamic_cast<detail::PathTween*>(m_core.get()))
            path->SetLookAhead(std::clamp(lookAhead, 0.0f, 1.0f));
    }
    return *this;
}

Tween& Tween::SetPathResolution(int samples) {
    if (Editable()) {
        if (auto* path = dynamic_cast<detail::PathTween*>(m_core.get()))
            path->SetResolution(samples);
    }
    return *this;
}

Tween& Tween::OnWaypointChange(std::function<void(int)> callback) {
    if (Editable()) {
        if (auto* path = dynamic_cast<detail::PathTween*>(m_core.get()))
            path->SetOnWaypointChange(std::move(callback));
    }
    return *this;
}

int Tween::PathWaypointCount() const {
    // Casting a null pointer gives null, so an empty handle needs no test of its own and reports
    // 0.
    const auto* path = dynamic_cast<const detail::PathTween*>(m_core.get());
    return path != nullptr ? path->WaypointCount() : 0;
}

Tween& Tween::SetRelative(bool relative) {
    if (Editable())
        m_core->relative = relative;
    return *this;
}

Tween& Tween::SetUpdate(TimeSource source) {
    if (Editable())
        m_core->timeSource = source;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (m_core)
        m_core->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // Unlike the motion settings, the target may still change after the tween has begun, until it
    // ends.
    if (m_core && m_core->IsActive())
        m_core->SetTarget(&target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (m_core)
        m_core->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (m_core)
        m_core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (m_core)
        m_core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (m_core)
        m_core->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (m_core)
        m_core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // The local copy keeps the core alive through the call, even if a callback run by it clears or
    // reassigns this handle.
    if (auto core = m_core)
        core->Kill(complete);
}

void Tween::Complete() {
    Kill(true);
}

bool Tween::IsActive() const {
    return m_core && m_core->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive();
}

float Tween::ElapsedPercentage() const {
    return m_core ? m_core->ElapsedPercentage() : 0.0f;
}

Task<bool> Tween::Completion(CancellationToken token) const {
    // An empty handle gives a task already finished with false, so awaiting it doesn't hang.
    if (!m_core)
        return Task<bool>::FromResult(false);
    return m_core->Completion(token);
}

const std::string& Tween::Id() const {
    // Static because a reference is returned. For a tween with a core the reference points into
    // that core, so it shows later SetId calls and must not outlive it.
    static const std::string empty;
    return m_core ? m_core->id : empty;
}

Duration Tween::GetDuration() const {
    return m_core ? m_core->duration : Duration::zero();
}

}  // namespace engine
