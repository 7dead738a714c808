#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "crafting/comms/CraftingAttackResponseModel.h"
#include "crafting/model/QuarloAttackModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class CraftingAttackOverlayView;
class CraftingVillageStructureView;

// Plays one answered attack: the attack object flies from the start point
// over the target structure to the end point; when it reaches the drop
// waypoint the drop plays the result on the attack object and then the
// structure's attack animation. ShowAttackAction ends when both the flight
// and the drop have ended. Then one of the two result overlays comes up;
// its close runs the callback given to Initialize.
//
// One per attack village, made by the attack screen from its template;
// the flight stops with it. Times are seconds of game time. Main thread
// only.
class CraftingAttackAnimationManager : public engine::Component {
public:
    // Template fields.
    engine::Ref<CraftingAttackOverlayView> _attackSuccessOverlay;
    engine::Ref<CraftingAttackOverlayView> _attackBlockedOverlay;
    engine::Ref<engine::Animator> _attackObjectAnimator;
    engine::Ref<engine::Transform> _attackObject;
    engine::Ref<engine::Transform> _startPosition;
    engine::Ref<engine::Transform> _endPosition;
    std::string _attackTrigger;
    std::string _attackSuccessfulTrigger;
    std::string _attackBlockedTrigger;
    float _moveAnimationDuration = 2;
    float _lookAtPathCoefficient = 1;
    engine::AnimationCurve _moveCurve;
    int32_t _dropItemWaypointIndex = 1;

    // Samples per segment of the flight's curve.
    static constexpr int PATH_RESOLUTION = 10;

    void Initialize(std::shared_ptr<QuarloAttackModel> attackModel,
                    std::shared_ptr<CraftingAttackResponseModel> attackResponseModel,
                    std::function<void()> onCloseOverlayCallback);

    virtual engine::Task<void> ShowAttackAction(engine::Vector3 endTargetPos,
                                                engine::Ref<CraftingVillageStructureView> target);
    // Whether reaching wayPointIndex of the running flight is the drop. The
    // path may hold more waypoints than the given pathPointsArrayLength (an
    // added start); the drop index shifts by as many.
    virtual bool IsWaypointIndexTheDropPoint(int32_t pathPointsArrayLength,
                                             int32_t wayPointIndex) const;
    virtual engine::Task<void> DropBombAnimation(
        engine::Ref<CraftingVillageStructureView> target,
        std::shared_ptr<engine::TaskCompletionSource<void>> dropAnimationCompletionSource,
        engine::Vector3 endTargetPos);
    virtual engine::Task<void> ShowAttackSuccessOverlay(
        std::shared_ptr<engine::Sprite> opponentSprite);
    virtual engine::Task<void> ShowAttackBlockedOverlay(
        std::shared_ptr<engine::Sprite> opponentSprite);
    virtual void OnCloseButtonClicked();

    // Sets trigger on the attack object and waits for the state it
    // started; at once without an animator or a trigger.
    engine::Task<void> AwaitAnimation(std::string trigger);
    // Stops the flight where it is and puts the attack object back, hidden.
    void ResetAnimation();

    const engine::Tween& AttackTween() const { return _attackTween; }

protected:
    void Start() override;
    void Destroyed() override;

private:
    engine::Task<void> ShowOverlay(engine::Ref<CraftingAttackOverlayView> overlay,
                                   std::shared_ptr<engine::Sprite> opponentSprite);

    std::shared_ptr<QuarloAttackModel> _attackModel;
    std::shared_ptr<CraftingAttackResponseModel> _attackResponseModel;
    std::function<void()> _onCloseOverlayCallback;
    engine::Tween _attackTween;
};
