/*
 * Builds a timeline by turning each call into an edit of the shared SequenceCore. Timeline gives
 * the core only while it can be edited, and Adoptable then decides whether a tween may be nested.
 * When either gives null the call changes nothing, yet still returns the sequence for chaining.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

detail::SequenceCore* Sequence::Timeline() const {
    // The unchecked cast relies on the constructor, which accepts only a SequenceCore.
    auto* timeline = static_cast<detail::SequenceCore*>(m_core.get());
    if (!timeline || !timeline->CanEdit())
        return nullptr;
    return timeline;
}

std::shared_ptr<detail::TweenCore> Sequence::Adoptable(const Tween& tween) const {
    const std::shared_ptr<detail::TweenCore>& core = tween.Core();
    if (!core) {
        Log::Warn("Sequence: an empty tween handle was not added");
        return nullptr;
    }
    // The first test stops a sequence from being added to itself; it would then own itself and
    // never be freed.
    if (core.get() == m_core.get() || core->Parent() || core->Seen() || !core->IsActive()) {
        Log::Warn("Sequence: a tween that is running, ended or nested already was not added");
        return nullptr;
    }
    return core;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* timeline = Timeline()) {
        if (auto core = Adoptable(tween))
            timeline->InsertTween(timeline->Length(), std::move(core));
    }
    return *this;
}

// Intervals and callbacks don't move the joining point: after Append(a) and AppendInterval,
// Join(b) still starts b together with a. With no tween placed yet it starts at zero, or after any
// prepended interval.
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* timeline = Timeline()) {
        if (auto core = Adoptable(tween))
            timeline->InsertTween(timeline->LastTweenStart(), std::move(core));
    }
    return *this;
}

Sequence& Sequence::Insert(Duration at, const Tween& tween) {
    if (auto* timeline = Timeline()) {
        if (auto core = Adoptable(tween))
            timeline->InsertTween(at, std::move(core));
    }
    return *this;
}

// Only the length grows: on a 2 s timeline, an interval of 1 s makes the next Append start at 3 s.
Sequence& Sequence::AppendInterval(Duration interval) {
    if (auto* timeline = Timeline())
        timeline->ExtendTo(timeline->Length() + std::max(interval, Duration::zero()));
    return *this;
}

Sequence& Sequence::PrependInterval(Duration interval) {
    if (auto* timeline = Timeline())
        timeline->Prepend(interval);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* timeline = Timeline())
        timeline->InsertCallback(timeline->Length(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(Duration at, std::function<void()> callback) {
    if (auto* timeline = Timeline())
        timeline->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
