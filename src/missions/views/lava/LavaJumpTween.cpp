/*
 * Plays one avatar's jump as a timed sequence: trigger and sound, a delay, two parallel tweens,
 * then the landing or drowning effects. PlayTweenAnimation wraps PlayTween, adding the sibling
 * change of a landing avatar and the choice between awaiting the jump and letting it run on. The
 * horizontal and vertical moves are separate tweens of equal duration, and JumpYCoordinate shapes
 * the vertical one into an arc. Waits carry the component's destroy token, and code that follows
 * them checks the result before it touches the avatar. Created must run first, since it fills the
 * trigger hashes.
 */
#include "missions/views/lava/LavaJumpTween.h"

#include <cmath>

#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/DestroyTokens.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace {

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->PlayAudioClip(clip, false);
}

IHapticsGameAdapter* Haptics() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    return controller ? controller->HapticsGameAdapter : nullptr;
}

}  // namespace

void LavaJumpTween::Created() {
    _jumpTrigger = engine::Animator::StringToHash(JUMP_ANIMATION_TRIGGER);
    _drownTrigger = engine::Animator::StringToHash(DROWN_ANIMATION_TRIGGER);
    _landingTrigger = engine::Animator::StringToHash(LANDING_ANIMATION_TRIGGER);
}

engine::Task<void> LavaJumpTween::PlayTweenAnimation(engine::Ref<engine::Transform> target,
                                                     engine::Vector3 startPos, bool drown,
                                                     bool shouldWaitForTask) {
    (void)startPos;  // the avatar jumps from where it stands
    engine::Task<void> moves = PlayTween(target, drown);
    // A drowning avatar is left out because PlayTween orders it itself: in front for the drowning,
    // behind afterwards.
    if (!drown) {
        const auto token = engine::DestroyToken(*this);
        const engine::Task<bool> beforeSiblingChange =
            engine::Delay(engine::Seconds(_delayForSiblingChange), token);
        if (co_await beforeSiblingChange)
            Transform().SetAsFirstSibling();
    }
    // Even when the jump is not awaited, a landing avatar's task lasts through
    // _delayForSiblingChange; only the rest of the jump is detached.
    if (shouldWaitForTask)
        co_await moves;
    else
        engine::Forget(moves, "LavaJumpTween");
}

engine::Task<void> LavaJumpTween::PlayTween(engine::Ref<engine::Transform> target, bool drown) {
    const auto token = engine::DestroyToken(*this);
    if (_animator)
        _animator->SetTrigger(_jumpTrigger);
    PlaySound(_playerRegularJumpAudioClip);
    const engine::Task<bool> beforeJump = engine::Delay(engine::Seconds(_delayBeforeJump), token);
    // The target is tested after the delay, not before, because it can disappear while the avatar
    // waits.
    if (!co_await beforeJump || !target)
        co_return;
    engine::Tweens::MoveX(Transform(), target->Position().x, engine::Seconds(_tweenSpeed))
        .SetEase(_tweenCurveX);
    // The distance is absolute, so up and down are treated alike. With the default threshold of
    // 0.5, a height of 0.3 uses the lower power setting, while exactly 0.5 already uses the one
    // for larger heights.
    const float height = std::fabs(Transform().Position().y - target->Position().y);
    JumpYCoordinate(*target,
                    height < _yThreshold ? _jumpPowerUnderThreshold : _jumpPowerOverThreshold);
    // Counted from the start of the tweens, not from their end. The defaults of 0.5 seconds for
    // both make the landing trigger coincide with the end of the move; changing _tweenSpeed alone
    // pulls them apart.
    const engine::Task<bool> untilLanding =
        engine::Delay(engine::Seconds(_landingTriggerTime), token);
    if (!co_await untilLanding)
        co_return;
    int32_t trigger = _landingTrigger;
    if (drown) {
        Transform().SetAsLastSibling();
        trigger = _drownTrigger;
    }
    engine::Task<void> landing = TriggerAnimationAndAwait(trigger, _animator);
    PlayPostJumpHapticAndSound(drown);
    co_await landing;
    // TriggerAnimationAndAwait also returns normally when the avatar is destroyed, so this point
    // is reached in that case too and both the component and its object must be checked before the
    // transform is used.
    if (drown && !IsDestroyRequested() && !GameObject().IsDestroyRequested())
        Transform().SetAsFirstSibling();
}

void LavaJumpTween::JumpYCoordinate(engine::Transform& target, float power) {
    const bool higher = target.Position().y > Transform().Position().y;
    // Taken by value: the key edits below would otherwise change the authored curve for later
    // jumps.
    engine::AnimationCurve curve = higher ? _targetOverTweenCurveY : _targetBelowTweenCurveY;
    if (curve.Keys().size() < 2) {
        // Without a middle key there is no arc to shape: the avatar only
        // moves sideways.
        QuarloLogger::Warn("Lava jump curve has fewer than two keys; the avatar does not jump");
        return;
    }
    curve.RemoveKey(1);
    // The new key sits halfway through the move. Its sign follows the direction: for power 1 it is
    // 1 towards a higher target and -1 towards a lower one, because a negative share of a downward
    // distance points up and still lifts the avatar first.
    curve.AddKey(0.5f, higher ? power : -power);
    engine::Tweens::MoveY(Transform(), target.Position().y, engine::Seconds(_tweenSpeed))
        .SetEase(curve);
}

void LavaJumpTween::PlayPostJumpHapticAndSound(bool isDrown) {
    if (isDrown) {
        PlaySound(_playerDrownAudioClip);
        engine::Forget(PlayAvatarDrownHaptic(), "LavaJumpTween");
    } else {
        // An advancing avatar gets a haptic only; its sound was the jump sound at the start.
        engine::Forget(PlayAvatarProgressionHaptic(), "LavaJumpTween");
    }
}

engine::Task<void> LavaJumpTween::PlayAvatarDrownHaptic() {
    const engine::Task<bool> hapticDelay = engine::Delay(
        engine::Seconds(_hapticDelayFromAvatarDrownStart), engine::DestroyToken(*this));
    if (!co_await hapticDelay)
        co_return;
    if (IHapticsGameAdapter* haptics = Haptics())
        haptics->PlayMedium();
}

engine::Task<void> LavaJumpTween::PlayAvatarProgressionHaptic() {
    const engine::Task<bool> hapticDelay = engine::Delay(
        engine::Seconds(_hapticDelayFromAvatarProgressStart), engine::DestroyToken(*this));
    if (!co_await hapticDelay)
        co_return;
    if (IHapticsGameAdapter* haptics = Haptics())
        haptics->PlayLight();
}

engine::Task<void> LavaJumpTween::TriggerAnimationAndAwait(int32_t trigger,
                                                           engine::Ref<engine::Animator> animator) {
    if (!animator)
        co_return;
    const auto token = engine::DestroyToken(*this);
    animator->SetTrigger(trigger);
    // The zero delay lets a frame pass so that the animator can react to the trigger before the
    // length of its current state is read. The animator is tested again because it may be gone by
    // then.
    const engine::Task<bool> oneFrame = engine::Delay(engine::Duration::zero(), token);
    if (!co_await oneFrame || !animator)
        co_return;
    co_await engine::Delay(engine::Seconds(animator->GetCurrentStateInfo(0).Length()), token);
}
