#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

SequenceCore::SequenceCore() {
    // A sequence keeps the timing its items were laid out with unless told
    // otherwise.
    ease = Ease::Linear;
}

void SequenceCore::InsertTween(Duration at, std::shared_ptr<TweenCore> tween) {
    at = std::max(at, Duration::zero());
    tween->SetParent(this);
    m_lastTweenStart = at;
    ExtendTo(at + tween->Span());
    m_items.push_back(Item{at, std::move(tween), {}, false});
}

void SequenceCore::InsertCallback(Duration at, std::function<void()> callback) {
    at = std::max(at, Duration::zero());
    ExtendTo(at);
    m_items.push_back(Item{at, nullptr, std::move(callback), false});
}

void SequenceCore::Prepend(Duration d) {
    if (d <= Duration::zero())
        return;
    for (Item& item : m_items)
        item.at += d;
    m_lastTweenStart += d;
    duration += d;
}

void SequenceCore::ExtendTo(Duration length) {
    duration = std::max(duration, length);
}

void SequenceCore::CaptureStart() {
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item& a, const Item& b) { return a.at < b.at; });
}

void SequenceCore::ApplyProgress(float, float eased) {
    // Linear timing uses the exact elapsed time, so that items end in the
    // frame their own duration says, free of float rounding.
    if (!curve && ease == Ease::Linear) {
        const Duration at = std::min(Elapsed(), duration);
        MoveTo(PlayingBackward() ? duration - at : at);
        return;
    }
    const double position = std::clamp(static_cast<double>(eased), 0.0, 1.0) * ToSeconds(duration);
    MoveTo(std::min(Seconds(position), duration));
}

void SequenceCore::ApplyEnd() {
    MoveTo(duration);
}

void SequenceCore::OnLoopsPassed(int64_t) {
    for (Item& item : m_items)
        item.fired = false;
    if (loopType == LoopType::Yoyo)
        return;  // the backward loop moves them itself
    // Latest first, so that the earliest start value of a shared target wins.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->tween && it->tween->HasBegun()) {
            it->tween->RewindNested();
            it->tween->SeekNested(Duration::zero());
        }
    }
}

void SequenceCore::MoveTo(Duration position) {
    auto self = shared_from_this();
    if (PlayingBackward()) {
        for (auto it = m_items.rbegin(); it != m_items.rend() && IsActive(); ++it) {
            if (!it->tween || !it->tween->HasBegun())
                continue;
            const Duration local = position - it->at;
            if (local >= it->tween->Span())
                continue;  // still at its end from the forward loop
            it->tween->RewindNested();
            it->tween->SeekNested(std::max(local, Duration::zero()));
        }
        return;
    }
    // Index loop: a callback may kill the sequence, which then stops here.
    for (std::size_t i = 0; i < m_items.size() && IsActive(); ++i) {
        Item& item = m_items[i];
        if (position < item.at)
            continue;
        if (item.tween) {
            item.tween->SeekNested(position - item.at);
        } else if (!item.fired) {
            item.fired = true;
            RunCallback(item.callback, "Callback");
        }
    }
}

void SequenceCore::OnKilled() {
    for (Item& item : m_items) {
        if (item.tween)
            item.tween->End(false);
    }
}

void SequenceCore::KillNestedOf(const Object& object) {
    for (Item& item : m_items) {
        if (!item.tween)
            continue;
        if (item.tween->MatchesTarget(object))
            item.tween->End(false);
        else
            item.tween->KillNestedOf(object);
    }
}

}  // namespace engine::detail
