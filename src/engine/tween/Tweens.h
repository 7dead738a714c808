#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Duration.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class RectTransform;

// Making and stopping tweens in the current world (they run in its
// TweenManager, so a World must be current). Every function returns the
// handle of a tween that is already running: it begins at the first
// animate phase after its delay (capturing its start value then, not
// here).
//
// The shortcuts take the object they animate as their target, so that
// Kill(target) stops them and they die with it. Fades and colours of UI
// graphics, FillAmount, SliderValue and ScrollNormalizedPosition belong to
// the UI module, which builds them from To(...).SetTarget(component).
namespace Tweens {

// A tween of any value through a getter and a setter (no target unless set).
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         Duration duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
         Duration duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         Duration duration);
Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
         engine::Color end, Duration duration);

// Anchored position of a rect transform (2D, one axis, or with z).
Tween AnchorPos(RectTransform& target, Vector2 end, Duration duration);
Tween AnchorPosX(RectTransform& target, float end, Duration duration);
Tween AnchorPosY(RectTransform& target, float end, Duration duration);
Tween AnchorPos3D(RectTransform& target, Vector3 end, Duration duration);
Tween SizeDelta(RectTransform& target, Vector2 end, Duration duration);
// Local position; world position (all axes, or one).
Tween LocalMove(Transform& target, Vector3 end, Duration duration);
Tween Move(Transform& target, Vector3 end, Duration duration);
Tween MoveX(Transform& target, float end, Duration duration);
Tween MoveY(Transform& target, float end, Duration duration);
// Local scale: uniform (relative: added on every axis) or per axis.
Tween Scale(Transform& target, float end, Duration duration);
Tween Scale(Transform& target, Vector3 end, Duration duration);
// Adds `by` to the local scale over the duration; several at once on one
// transform add their changes (so do other tweens' changes meanwhile).
Tween BlendableScaleBy(Transform& target, Vector3 by, Duration duration);
// Local / world rotation to Euler angles in degrees.
Tween LocalRotate(Transform& target, Vector3 endEuler, Duration duration,
                  RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& target, Vector3 endEuler, Duration duration,
             RotateMode mode = RotateMode::Fast);
// Shakes the local scale by punch and returns to the start (see PunchTween
// for the exact shape). vibrato is the number of half cycles; elasticity
// (0..1) scales the backward swings.
Tween PunchScale(Transform& target, Vector3 punch, Duration duration, int vibrato = 10,
                 float elasticity = 1);
// The same punch on the local position.
Tween PunchPosition(Transform& target, Vector3 punch, Duration duration, int vibrato = 10,
                    float elasticity = 1);

// Shakes the local position, local rotation (strength in degrees) or local
// scale with random offsets and ends exactly where it started. vibrato:
// offsets per second; randomness (0..180 degrees): how far each offset's
// direction turns from the opposite of the last one; snapping rounds
// position offsets to whole units; fadeOut shrinks the offsets to nothing
// over the duration. A float strength shakes x and y (position) or every
// axis. A negative duration is refused with a Warn: the tween completes at
// its first phase and the value stays as it was.
Tween ShakePosition(Transform& target, Duration duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform& target, Duration duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
// The same shake on the anchored position of a rect transform (x and y).
Tween ShakeAnchorPos(RectTransform& target, Duration duration, Vector2 strength, int vibrato = 10,
                     float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Transform& target, Duration duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& target, Duration duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& target, Duration duration, Vector3 strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& target, Duration duration, float strength = 1, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

// Moves the world position from where it is through `points` at constant
// speed, ending exactly on the last one (the start is added as the path's
// first point unless it is the first point already). SetLookAt on the
// handle turns the object along the path. Fewer than two points are
// refused with a Warn: the tween completes at its first phase and the
// object stays where it was.
Tween Path(Transform& target, std::vector<Vector3> points, Duration duration,
           PathType type = PathType::Linear, PathMode mode = PathMode::Full3D);

// A new empty sequence, running from the next animate phase; build it now.
engine::Sequence Sequence();

// Kills the running tweens whose target is `target` (its transform's
// tweens too when it is a game object's transform), or whose id is `id`.
// Returns how many were killed.
int Kill(const Object& target, bool complete = false);
int KillById(std::string_view id, bool complete = false);

}  // namespace Tweens

}  // namespace engine
