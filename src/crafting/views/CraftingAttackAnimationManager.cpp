/*
 * Flies an attack object along a curved path and, when it reaches the drop waypoint, plays the
 * attack's result on it and then on the struck structure. ShowAttackAction drives the sequence:
 * the tween's waypoint callback starts DropBombAnimation, and a completion source shared by the
 * two lets the flight's coroutine wait for a drop that may outlast it. Initialize has to come
 * first, since the result trigger, the overlays' data and the close callback all come from what it
 * stores. The overlays are separate calls that ShowAttackAction doesn't make itself.
 */
#include "crafting/views/CraftingAttackAnimationManager.h"

#include <utility>
#include <vector>

#include "crafting/views/AwaitTriggeredAnimation.h"
#include "crafting/views/CraftingAttackOverlayView.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tween/Tweens.h"
#include "platform/common/GeneralUtilities.h"

namespace {

constexpr const char* TASK_NAME = "CraftingAttackAnimationManager";
// Must equal the number of points ShowAttackAction puts in its path (start, target, end): the drop
// test measures the tween's extra waypoints against it.
constexpr int32_t PATH_POINTS = 3;

}  // namespace

void CraftingAttackAnimationManager::Initialize(
    std::shared_ptr<QuarloAttackModel> attackModel,
    std::shared_ptr<CraftingAttackResponseModel> attackResponseModel,
    std::function<void()> onCloseOverlayCallback) {
    _attackModel = std::move(attackModel);
    _attackResponseModel = std::move(attackResponseModel);
    _onCloseOverlayCallback = std::move(onCloseOverlayCallback);
}

void CraftingAttackAnimationManager::Start() {
    ResetAnimation();
    if (_attackSuccessOverlay && _attackBlockedOverlay) {
        _attackSuccessOverlay->GameObject().SetActive(false);
        _attackBlockedOverlay->GameObject().SetActive(false);
    }
}

void CraftingAttackAnimationManager::Destroyed() {
    _attackTween.Kill();
}

void CraftingAttackAnimationManager::ResetAnimation() {
    // Killed before the transform is touched, so that a running flight can't move the object away
    // from the position set below.
    _attackTween.Kill();
    if (engine::Transform* object = _attackObject.Get()) {
        if (_startPosition)
            object->SetPosition(_startPosition->Position());
        object->SetLocalRotation(engine::Quaternion::Identity());
        object->GameObject().SetActive(false);
    }
}

engine::Task<void> CraftingAttackAnimationManager::ShowAttackAction(
    engine::Vector3 endTargetPos, engine::Ref<CraftingVillageStructureView> target) {
    if (!target)
        co_return;
    // Held by this coroutine, the waypoint callback and the drop, so it lives as long as the last
    // of them needs it. The drop completes it; this coroutine awaits it after the flight.
    const auto dropped = std::make_shared<engine::TaskCompletionSource<void>>();
    // A start or end that isn't set falls back to the target position, so the path still has its
    // three points and the drop index keeps its meaning.
    const engine::Vector3 start = _startPosition ? _startPosition->Position() : endTargetPos;
    const engine::Vector3 end = _endPosition ? _endPosition->Position() : endTargetPos;
    engine::Transform* object = _attackObject.Get();
    if (object == nullptr) {
        // Nothing flies: the drop still plays the result.
        const engine::Task<void> drop = DropBombAnimation(target, dropped, endTargetPos);
        co_await drop;
        co_return;
    }
    object->GameObject().SetActive(true);
    // Not awaited: this animation plays while the object moves, and waiting here would hold back
    // the flight.
    engine::Forget(Run(&CraftingAttackAnimationManager::AwaitAnimation, this, _attackTrigger),
                   TASK_NAME);
    // Shared on the heap because the callback and this coroutine must see the same flag. It lets
    // the drop start only once per flight, and afterwards tells whether there is a drop to wait
    // for.
    const auto dropStarted = std::make_shared<bool>(false);
    _attackTween =
        engine::Tweens::Path(
            *object, std::vector<engine::Vector3>{start, endTargetPos, end},
            engine::Milliseconds(GeneralUtilities::ToMiliseconds(_moveAnimationDuration)),
            engine::PathType::CatmullRom, engine::PathMode::TopDown2D)
            .SetPathResolution(PATH_RESOLUTION)
            .SetEaseWhenKeyed(_moveCurve)
            .SetLookAt(_lookAtPathCoefficient)
            .OnWaypointChange([this, target, dropped, endTargetPos, dropStarted](int index) {
                if (*dropStarted || !IsWaypointIndexTheDropPoint(PATH_POINTS, index))
                    return;
                *dropStarted = true;
                engine::Forget(Run(&CraftingAttackAnimationManager::DropBombAnimation, this, target,
                                   dropped, endTargetPos),
                               TASK_NAME);
            });
    // The flight's own result isn't used; whether the drop has begun decides what follows.
    const engine::Task<bool> flight = _attackTween.Completion();
    co_await flight;
    // A flight stopped before the drop point still ends the attack.
    if (!*dropStarted)
        co_return;
    const engine::Task<void> drop = dropped->Task();
    co_await drop;
}

bool CraftingAttackAnimationManager::IsWaypointIndexTheDropPoint(int32_t pathPointsArrayLength,
                                                                 int32_t wayPointIndex) const {
    // With 3 path points and a drop index of 1, a tween holding 4 waypoints gives 1 + 4 - 3 = 2,
    // so the drop falls on index 2. A tween that reports none counts as holding the given length,
    // and the index stays 1.
    const int32_t held = _attackTween.PathWaypointCount();
    const int32_t n = held > 0 ? held : pathPointsArrayLength;
    return wayPointIndex == _dropItemWaypointIndex + n - pathPointsArrayLength;
}

engine::Task<void> CraftingAttackAnimationManager::DropBombAnimation(
    engine::Ref<CraftingVillageStructureView> target,
    std::shared_ptr<engine::TaskCompletionSource<void>> dropAnimationCompletionSource,
    engine::Vector3) {
    // Stays empty without a response, or for a result other than Fail and Success. AwaitAnimation
    // then returns at once and the structure's animation still plays.
    std::string trigger;
    if (_attackResponseModel) {
        if (_attackResponseModel->Result() == AttackResult::Fail)
            trigger = _attackBlockedTrigger;
        else if (_attackResponseModel->Result() == AttackResult::Success)
            trigger = _attackSuccessfulTrigger;
    }
    const engine::Task<void> played = AwaitAnimation(trigger);
    co_await played;
    // Resolved only after the wait, because the structure may have been destroyed while the result
    // was playing.
    if (CraftingVillageStructureView* view = target.Get()) {
        const engine::Task<void> structure = view->PlayAttackStructureAnimation();
        co_await structure;
    }
    // Completed last, and also when the structure is gone: without it ShowAttackAction would never
    // get past its wait for the drop.
    if (dropAnimationCompletionSource)
        dropAnimationCompletionSource->TrySetResult();
}

engine::Task<void> CraftingAttackAnimationManager::AwaitAnimation(std::string trigger) {
    if (!_attackObjectAnimator || trigger.empty())
        co_return;
    const engine::Task<bool> played =
        AwaitTriggeredAnimation(_attackObjectAnimator, std::move(trigger), {});
    co_await played;
}

// The returned task is already complete: filling the overlay and its entry go on in the detached
// Initialize, so awaiting this doesn't mean that the overlay is ready. An overlay that isn't set
// shows nothing.
engine::Task<void> CraftingAttackAnimationManager::ShowOverlay(
    engine::Ref<CraftingAttackOverlayView> overlay,
    std::shared_ptr<engine::Sprite> opponentSprite) {
    if (CraftingAttackOverlayView* view = overlay.Get()) {
        view->GameObject().SetActive(true);
        engine::Forget(view->Initialize(_attackModel, _attackResponseModel, _onCloseOverlayCallback,
                                        std::move(opponentSprite)),
                       TASK_NAME);
    }
    return engine::CompletedTask();
}

engine::Task<void> CraftingAttackAnimationManager::ShowAttackSuccessOverlay(
    std::shared_ptr<engine::Sprite> opponentSprite) {
    return ShowOverlay(_attackSuccessOverlay, std::move(opponentSprite));
}

engine::Task<void> CraftingAttackAnimationManager::ShowAttackBlockedOverlay(
    std::shared_ptr<engine::Sprite> opponentSprite) {
    return ShowOverlay(_attackBlockedOverlay, std::move(opponentSprite));
}

void CraftingAttackAnimationManager::OnCloseButtonClicked() {
    if (_onCloseOverlayCallback)
        _onCloseOverlayCallback();
}
