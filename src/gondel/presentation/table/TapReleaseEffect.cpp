/*
 * Shrinks an object on a press and brings it back on the release, through one tween handle that
 * both animations share. Two flags settle who starts the way back: the pointer-up if the shrinking
 * has finished, otherwise the shrinking tween's completion callback.
 */
#include "gondel/presentation/table/TapReleaseEffect.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void TapReleaseEffect::Start() {
    originalScale = Transform().LocalScale();
    // With an interval of 0.5, a press at time 0 gives 0 - (-0.5) = 0.5, which is not below the
    // interval, so the first press is accepted.
    lastTapTime = -doubleTapInterval;
}

void TapReleaseEffect::Destroyed() {
    // The completion callback captures this, so the tween must not outlive the component.
    KillAnimations();
}

void TapReleaseEffect::OnPointerDown(engine::PointerEventData&) {
    const double now = engine::Time::Time();
    if (now - lastTapTime < doubleTapInterval)
        return;
    isTapAnimationCompleted = false;
    isTapReleased = false;
    KillAnimations();
    tapAnimationSequence = engine::Tweens::Scale(Transform(), originalScale * objectScaleFactor,
                                                 engine::Seconds(tapAnimDuration))
                               .SetEase(TapEase)
                               .OnComplete([this] {
                                   isTapAnimationCompleted = true;
                                   // A quick tap was released while shrinking: back to rest now.
                                   if (isTapReleased)
                                       Release();
                               });
    lastTapTime = now;
}

void TapReleaseEffect::OnPointerUp(engine::PointerEventData&) {
    // After an ignored press isTapReleased is still true from the release before, so its
    // pointer-up starts nothing.
    if (isTapAnimationCompleted && !isTapReleased) {
        KillAnimations();
        Release();
    }
    isTapReleased = true;
}

void TapReleaseEffect::Release() {
    tapAnimationSequence =
        engine::Tweens::Scale(Transform(), originalScale, engine::Seconds(releaseAnimDuration))
            .SetEase(ReleaseEase);
}

void TapReleaseEffect::KillAnimations() {
    if (tapAnimationSequence.IsActive())
        tapAnimationSequence.Kill();
}
