/*
 * Turns a request to animate a property into a running tween: closures read and write the
 * property, a core object does the interpolating, and the current world's TweenManager receives
 * it. The shortcuts all end in Start, directly or by way of StartValue or StartShake, so clamping
 * the duration and setting the target happen in one place. Sequence adds its core itself. Starting
 * needs a current world, while the kill functions return 0 without one.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/BlendTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tweens {

namespace {

// The manager receives the core with its duration and target already in place. core is moved only
// in the return statement; moving it earlier would hand Add a null pointer.
Tween Start(std::shared_ptr<detail::TweenCore> core, Duration duration, const Object* target) {
    core->duration = std::max(duration, Duration::zero());
    if (target)
        core->SetTarget(target);
    World::Current().System<TweenManager>().Add(core);
    return Tween(std::move(core));
}

// Nothing is read here: ValueTween calls the getter in CaptureStart. `end` is kept as given
// because its meaning depends on the relative flag: from a start of 3, an end of 5 stops at 5, or
// at 8 when relative.
template <typename T>
Tween StartValue(std::function<T()> getter, std::function<void(T)> setter, T end, Duration duration,
                 const Object* target) {
    return Start(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end),
                 duration, target);
}

// Rounds the offset, not the sum, so the object keeps the fraction of its start position: 0.3 with
// an offset of 1.6 gives 2.3, not 2. Offsets below half a unit vanish on that axis.
Vector3 OffsetPosition(Vector3 start, Vector3 offset, bool snapping) {
    if (snapping)
        offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
    return start + offset;
}

// The unnamed flag only gives this the signature StartShake takes as `combine`; snapping has no
// effect on scale. The offset is added, not multiplied: a scale of 2 with an offset of 0.5 gives
// 2.5.
Vector3 OffsetScale(Vector3 start, Vector3 offset, bool) {
    return start + offset;
}

// The offset stands on the right of the product, so it turns the object about its own, already
// rotated axes. Quaternion products depend on order; swapping the two would turn it about the
// parent's axes instead.
Quaternion OffsetRotation(Quaternion start, Vector3 offset, bool) {
    return start * Quaternion::Euler(offset);
}

// A negative duration shakes nothing: the tween ends on its start value.
Duration ShakeDuration(Duration duration, const char* name) {
    if (duration >= Duration::zero())
        return duration;
    // Start would clamp the value as well, but silently and without knowing which shortcut was
    // called.
    Log::Warn(std::string("Tweens: ") + name + " with a negative duration does nothing");
    return Duration::zero();
}

// T can't be deduced from a lambda, so callers name it: Vector3 for positions and scales,
// Quaternion for rotations. `combine` must work on the same T, since it joins a start value to an
// offset.
template <typename T>
Tween StartShake(std::function<T()> getter, std::function<void(T)> setter,
                 typename detail::ShakeTween<T>::Combine combine, const char* name,
                 Transform* target, Duration duration, Vector3 strength, int vibrato,
                 float randomness, bool snapping, bool fadeOut) {
    return Start(
        std::make_shared<detail::ShakeTween<T>>(std::move(getter), std::move(setter), combine,
                                                strength, vibrato, randomness, snapping, fadeOut),
        ShakeDuration(duration, name), target);
}

}  // namespace

// Passes no target, so no object's destruction stops this tween. Whatever the closures capture
// must stay valid while it runs, unless the caller sets a target on the handle.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         Duration duration) {
    return StartValue<float>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
         Duration duration) {
    return StartValue<Vector2>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         Duration duration) {
    return StartValue<Vector3>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
         engine::Color end, Duration duration) {
    return StartValue<engine::Color>(std::move(getter), std::move(setter), end, duration, nullptr);
}

// The shortcuts' lambdas hold plain pointers: a tween never touches its
// target once the target is destroyed (it is killed first).

Tween AnchorPos(RectTransform& target, Vector2 end, Duration duration) {
    RectTransform* t = &target;
    return StartValue<Vector2>([t] { return t->AnchoredPosition(); },
                               [t](Vector2 v) { t->SetAnchoredPosition(v); }, end, duration, t);
}

Tween AnchorPosX(RectTransform& target, float end, Duration duration) {
    RectTransform* t = &target;
    return StartValue<float>([t] { return t->AnchoredPosition().x; },
                             [t](float x) {
                                 // y is read again at each write, so another tween may move it
                                 // meanwhile: with x at 4 and y just changed to 7 this writes (4,
                                 // 7). A y held from the start would undo that change.
                                 t->SetAnchoredPosition({x, t->AnchoredPosition().y});
                             },
                             end, duration, t);
}

Tween AnchorPosY(RectTransform& target, float end, Duration duration) {
    RectTransform* t = &target;
    return StartValue<float>([t] { return t->AnchoredPosition().y; },
                             [t](float y) {
                                 // Mirror of AnchorPosX: keeping the current x lets the two run
                                 // together on one transform.
                                 t->SetAnchoredPosition({t->AnchoredPosition().x, y});
                             },
                             end, duration, t);
}

Tween AnchorPos3D(RectTransform& target, Vector3 end, Duration duration) {
    RectTransform* t = &target;
    return StartValue<Vector3>([t] { return t->AnchoredPosition3D(); },
                               [t](Vector3 v) { t->SetAnchoredPosition3D(v); }, end, duration, t);
}

Tween SizeDelta(RectTransform& target, Vector2 end, Duration duration) {
    RectTransform* t = &target;
    return StartValue<Vector2>([t] { return t->SizeDelta(); },
                               [t](Vector2 v) { t->SetSizeDelta(v); }, end, duration, t);
}

Tween LocalMove(Transform& target, Vector3 end, Duration duration) {
    Transform* t = &target;
    return StartValue<Vector3>([t] { return t->LocalPosition(); },
                               [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration, t);
}

// Start and end are world positions. A parent that moves meanwhile does not shift the end point,
// because each step sets the world position anew.
Tween Move(Transform& target, Vector3 end, Duration duration) {
    Transform* t = &target;
    return StartValue<Vector3>([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); },
                               end, duration, t);
}

Tween MoveX(Transform& target, float end, Duration duration) {
    Transform* t = &target;
    return StartValue<float>([t] { return t->Position().x; },
                             [t](float x) {
                                 // Only x is replaced in a fresh copy of the position, so changes
                                 // others make to y and z survive: (2, 5, 1) with x at 3 becomes
                                 // (3, 5, 1).
                                 Vector3 p = t->Position();
                                 p.x = x;
                                 t->SetPosition(p);
                             },
                             end, duration, t);
}

Tween MoveY(Transform& target, float end, Duration duration) {
    Transform* t = &target;
    return StartValue<float>([t] { return t->Position().y; },
                             [t](float y) {
                                 Vector3 p = t->Position();
                                 p.y = y;
                                 t->SetPosition(p);
                             },
                             end, duration, t);
}

Tween Scale(Transform& target, float end, Duration duration) {
    // Each axis starts from its own value: a scale of (1, 3, 1) with an end of 2 reaches (2, 2,
    // 2), or (3, 5, 3) if the tween is relative.
    return Scale(target, Vector3(end, end, end), duration);
}

Tween Scale(Transform& target, Vector3 end, Duration duration) {
    Transform* t = &target;
    return StartValue<Vector3>([t] { return t->LocalScale(); },
                               [t](Vector3 v) { t->SetLocalScale(v); }, end, duration, t);
}

// `by` is a change, not an end value. Two of these at once, by 0.5 and 0.25 on a scale of 1, end
// at 1.75; two Scale tweens would overwrite each other.
Tween BlendableScaleBy(Transform& target, Vector3 by, Duration duration) {
    Transform* t = &target;
    return Start(std::make_shared<detail::BlendTween>([t] { return t->LocalScale(); },
                                                      [t](Vector3 v) { t->SetLocalScale(v); }, by),
                 duration, t);
}

// The angles go to RotationTween unconverted, together with the mode. Turned into a quaternion
// here they would lose whole turns: 370 and 10 degrees about one axis are the same rotation.
Tween LocalRotate(Transform& target, Vector3 endEuler, Duration duration, RotateMode mode) {
    Transform* t = &target;
    return Start(std::make_shared<detail::RotationTween>(
                     [t] { return t->LocalRotation(); },
                     [t](Quaternion q) { t->SetLocalRotation(q); }, endEuler, mode),
                 duration, t);
}

Tween Rotate(Transform& target, Vector3 endEuler, Duration duration, RotateMode mode) {
    Transform* t = &target;
    return Start(std::make_shared<detail::RotationTween>([t] { return t->Rotation(); },
                                                         [t](Quaternion q) { t->SetRotation(q); },
                                                         endEuler, mode),
                 duration, t);
}

Tween ShakePosition(Transform& target, Duration duration, Vector3 strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
    Transform* t = &target;
    return StartShake<Vector3>([t] { return t->LocalPosition(); },
                               [t](Vector3 v) { t->SetLocalPosition(v); }, OffsetPosition,
                               "ShakePosition", t, duration, strength, vibrato, randomness,
                               snapping, fadeOut);
}

Tween ShakePosition(Transform& target, Duration duration, float strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
    // z gets no strength, so the shake stays in the parent's xy plane: 1 becomes (1, 1, 0).
    return ShakePosition(target, duration, Vector3(strength, strength, 0), vibrato, randomness,
                         snapping, fadeOut);
}

Tween ShakeAnchorPos(RectTransform& target, Duration duration, Vector2 strength, int vibrato,
                     float randomness, bool snapping, bool fadeOut) {
    RectTransform* t = &target;
    // Goes through the 3D position so that OffsetPosition fits; the zero z strength adds no depth.
    return StartShake<Vector3>([t] { return t->AnchoredPosition3D(); },
                               [t](Vector3 v) { t->SetAnchoredPosition3D(v); }, OffsetPosition,
                               "ShakeAnchorPos", t, duration, Vector3(strength.x, strength.y, 0),
                               vibrato, randomness, snapping, fadeOut);
}

Tween ShakeRotation(Transform& target, Duration duration, Vector3 strength, int vibrato,
                    float randomness, bool fadeOut) {
    Transform* t = &target;
    return StartShake<Quaternion>([t] { return t->LocalRotation(); },
                                  [t](Quaternion q) { t->SetLocalRotation(q); }, OffsetRotation,
                                  "ShakeRotation", t, duration, strength, vibrato, randomness,
                                  false, fadeOut);
}

Tween ShakeRotation(Transform& target, Duration duration, float strength, int vibrato,
                    float randomness, bool fadeOut) {
    // Unlike the position overload, z shakes too: 90 becomes (90, 90, 90).
    return ShakeRotation(target, duration, Vector3(strength, strength, strength), vibrato,
                         randomness, fadeOut);
}

Tween ShakeScale(Transform& target, Duration duration, Vector3 strength, int vibrato,
                 float randomness, bool fadeOut) {
    Transform* t = &target;
    return StartShake<Vector3>([t] { return t->LocalScale(); },
                               [t](Vector3 v) { t->SetLocalScale(v); }, OffsetScale, "ShakeScale",
                               t, duration, strength, vibrato, randomness, false, fadeOut);
}

Tween ShakeScale(Transform& target, Duration duration, float strength, int vibrato,
                 float randomness, bool fadeOut) {
    return ShakeScale(target, duration, Vector3(strength, strength, strength), vibrato, randomness,
                      fadeOut);
}

Tween Path(Transform& target, std::vector<Vector3> points, Duration duration, PathType type,
           PathMode mode) {
    Transform* t = &target;
    // Tested before the points are moved into the PathTween. A single point is refused too, even
    // though the start position could serve as the other end.
    if (points.size() < 2) {
        // The caller still gets a handle to chain on. The empty setter matters: ValueTween writes
        // its end value when it finishes, here the zero vector, and a real setter would send the
        // object to the origin.
        Log::Warn("Tweens: a path needs at least two points; this one does nothing");
        // Ends at once on the value it found: nothing moves.
        return StartValue<Vector3>([t] { return t->Position(); }, [](Vector3) {}, Vector3{},
                                   Duration::zero(), t);
    }
    return Start(std::make_shared<detail::PathTween>(
                     [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); },
                     [t](Quaternion q) { t->SetRotation(q); }, std::move(points), type, mode),
                 duration, t);
}

Tween PunchScale(Transform& target, Vector3 punch, Duration duration, int vibrato,
                 float elasticity) {
    Transform* t = &target;
    return Start(std::make_shared<detail::PunchTween>([t] { return t->LocalScale(); },
                                                      [t](Vector3 v) { t->SetLocalScale(v); },
                                                      punch, vibrato, elasticity),
                 duration, t);
}

Tween PunchPosition(Transform& target, Vector3 punch, Duration duration, int vibrato,
                    float elasticity) {
    Transform* t = &target;
    return Start(std::make_shared<detail::PunchTween>([t] { return t->LocalPosition(); },
                                                      [t](Vector3 v) { t->SetLocalPosition(v); },
                                                      punch, vibrato, elasticity),
                 duration, t);
}

engine::Sequence Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Start is bypassed, as there is no duration or target to set. Add comes before Make because
    // Make's argument is moved out of core.
    World::Current().System<TweenManager>().Add(core);
    return SequenceFactory::Make(std::move(core));
}

// The world is tested before Current is called, and FindSystem may return null. No manager means
// no tweens to stop, hence 0.
int Kill(const Object& target, bool complete) {
    if (!World::HasCurrent())
        return 0;
    TweenManager* manager = World::Current().FindSystem<TweenManager>();
    return manager ? manager->KillByTarget(target, complete) : 0;
}

// Needs no target, so it also reaches tweens made by To. The guards are those of Kill.
int KillById(std::string_view id, bool complete) {
    if (!World::HasCurrent())
        return 0;
    TweenManager* manager = World::Current().FindSystem<TweenManager>();
    return manager ? manager->KillById(id, complete) : 0;
}

}  // namespace engine::Tweens
