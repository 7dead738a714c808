#include "lobby/views/TapEffect.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

void TapEffect::Start() {
    m_startScale = Transform().LocalScale();
    _lastTapTime = -doubleTapInterval;
}

void TapEffect::Destroyed() {
    if (m_bounce.IsActive())
        m_bounce.Kill();
}

void TapEffect::OnPointerDown(engine::PointerEventData&) {
    const double now = engine::Time::Time();
    if (now - _lastTapTime < doubleTapInterval)
        return;
    // A bounce still running (a short interval) starts over from rest, so
    // that the object always comes back to the scale it started with.
    if (m_bounce.IsActive()) {
        m_bounce.Kill();
        Transform().SetLocalScale(m_startScale);
    }
    m_bounce = engine::Tweens::Scale(Transform(), m_startScale * tapScaleFactor,
                                     engine::Seconds(animationDuration))
                   .SetLoops(2, engine::LoopType::Yoyo)
                   .SetEase(AnimationEase);
    _lastTapTime = now;
}
