#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

// A press-and-release scale for a tappable object: a press shrinks it to
// objectScaleFactor of its resting scale and the release brings it back. A
// press within doubleTapInterval (game time) of the last accepted one is
// ignored entirely. A release that comes before the press has finished
// shrinking springs back once it has. The object needs a raycast target to
// be pressed. Main thread only.
class TapReleaseEffect : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    // Set in the template.
    float doubleTapInterval = 0.5f;
    float objectScaleFactor = 0.9f;
    float tapAnimDuration = 0.085f;
    engine::Ease TapEase = engine::Ease::InQuad;
    float releaseAnimDuration = 0.085f;
    engine::Ease ReleaseEase = engine::Ease::OutQuad;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Stops the press (or release) animation if it still runs.
    void KillAnimations();

    // The resting scale, taken when the object starts.
    engine::Vector3 OriginalScale() const { return originalScale; }
    // Game time of the last accepted press.
    double LastTapTime() const { return lastTapTime; }

protected:
    void Start() override;
    void Destroyed() override;

private:
    // Starts the scale back to rest (the press animation is over).
    void Release();

    engine::Vector3 originalScale = engine::Vector3::One();
    double lastTapTime = 0;
    bool isTapAnimationCompleted = false;
    bool isTapReleased = false;
    engine::Tween tapAnimationSequence;
};
