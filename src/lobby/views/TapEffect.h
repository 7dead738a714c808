#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

// A bounce on tap: a press shrinks the object to tapScaleFactor of the scale
// it started with and back (two back-and-forth loops of animationDuration).
// A press within doubleTapInterval of game time after the last bounce is
// ignored; the first press always bounces. The object needs a raycast
// target. Main thread only.
class TapEffect : public engine::Component, public engine::IPointerDownHandler {
public:
    // Set in the template.
    float animationDuration = 0.17f;
    engine::Ease AnimationEase = engine::Ease::InOutQuad;
    float doubleTapInterval = 0.5f;
    float tapScaleFactor = 0.9f;

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Destroyed() override;

private:
    double _lastTapTime = 0;
    engine::Vector3 m_startScale = engine::Vector3::One();
    engine::Tween m_bounce;
};
