#pragma once

#include <functional>

#include "engine/core/Duration.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// A timeline of tweens and callbacks that runs as one tween. Build it
// before it begins (in the frame it was made, or during its delay); once it
// has begun, the building calls do nothing. A tween placed in a sequence is
// owned by it: it no longer runs on its own, and it must not have begun
// (such a tween is refused with a Warn line).
//
// Appended items follow one another; Join runs a tween together with the
// tween last appended or inserted; Insert places at an absolute time. Each
// nested tween takes its start value when the timeline reaches it, and a
// callback runs once when the timeline passes its time. SetEase remaps the
// whole timeline (Linear unless set).
//
// Made by Tweens::Sequence() (needs a current World). Copies are handles to
// the same sequence.
class Sequence : public Tween {
public:
    // An empty handle; use Tweens::Sequence().
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(Duration at, const Tween& tween);
    Sequence& AppendInterval(Duration interval);
    Sequence& PrependInterval(Duration interval);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(Duration at, std::function<void()> callback);

    Sequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    Sequence& SetEase(const AnimationCurve& curve) {
        Tween::SetEase(curve);
        return *this;
    }
    Sequence& SetDelay(Duration delay) {
        Tween::SetDelay(delay);
        return *this;
    }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetUpdate(TimeSource source) {
        Tween::SetUpdate(source);
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> callback) {
        Tween::OnUpdate(std::move(callback));
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }

private:
    friend struct SequenceFactory;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    detail::SequenceCore* Timeline() const;
    // The tween's core when it may be nested here, else nullptr (Warn).
    std::shared_ptr<detail::TweenCore> Adoptable(const Tween& tween) const;
};

// Engine internal: lets Tweens make sequences.
struct SequenceFactory {
    static Sequence Make(std::shared_ptr<detail::SequenceCore> core) {
        return Sequence(std::move(core));
    }
};

}  // namespace engine
