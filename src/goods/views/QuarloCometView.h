#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "goods/QuarloGood.h"
#include "goods/views/QuarloCometQuantityTrailView.h"

// The single-image comet: the object that carries one good from where the
// comet controller created it to the target's position. After its start
// delay it moves goodCometHolder to the target on three relative moves
// (x eased by CurveX, y by CurveY, z by the default OutQuad, so different
// x and y curves bend the path) while adding scaleAmount to its scale, and
// shows the quantity label meanwhile when asked; it calls the completion-
// start callback on arrival and destroys its object delayBeforeDestroy
// seconds after the flow. Every duration and curve is set in its template.
//
// Derived views replace the movement (QuarloCurveCometView flies a shower
// of items). The comet object owns its tasks and tweens: destroying it
// cancels RunComet. Made for one flight.
class QuarloCometView : public engine::Component {
public:
    using CompletionStartCallback = std::function<void(const std::string&)>;

    CompletionStartCallback cometCompletionStartCallback;
    float animDuration = 0;         // seconds
    float scaleAmount = 0;          // added to the scale on every axis
    float delayBeforeDestroy = 0;   // seconds after the flow
    engine::AnimationCurve CurveX;  // eases of the x and y moves and of the scale
    engine::AnimationCurve CurveY;
    engine::AnimationCurve CurveScale;
    float delayUntilCometStartMovement = 0;  // seconds
    // The part that flies; the view's own object when unset.
    engine::Ref<engine::RectTransform> goodCometHolder;
    engine::Ref<QuarloCometQuantityTrailView> quantityTrailView;
    // A copy of the flying good, set by RunComet.
    std::unique_ptr<QuarloGood> cometGoodModel;

    // Flies goodModel to endTargetPos and completes when the flow is over
    // (before the object is destroyed). onCometCompletionStart is called
    // once with the good's type code on arrival. overrideDelayBeforeStart
    // above -1 replaces the start delay. Owned by this view.
    virtual engine::Task<void> RunComet(engine::Transform& endTargetPos,
                                        const QuarloGood& goodModel,
                                        CompletionStartCallback onCometCompletionStart,
                                        bool showQuantity, bool showSingleTrail,
                                        float overrideDelayBeforeStart);
    // Shows the label with the good and awaits its entry; completes at once
    // without a label.
    virtual engine::Task<void> ShowGoodQuantityTrail();
    // Moves goodCometPos to the world position endTargetPos has when the
    // move starts, then OnMovementCompleted. A part or target gone before
    // it starts moves nothing and announces nothing.
    virtual engine::Task<void> CometMovement(engine::Ref<engine::Transform> goodCometPos,
                                             engine::Ref<engine::Transform> endTargetPos);
    // Calls the completion-start callback with the good's code, when set.
    virtual void OnMovementCompleted();
    // Schedules the destruction of the comet object.
    virtual void OnCometFlowCompleted();

protected:
    // The start delay RunComet uses (the override when above -1), also
    // stored in delayUntilCometStartMovement.
    float ChooseStartDelay(float overrideDelayBeforeStart);
    // Waits seconds of game time, in whole milliseconds.
    static engine::Task<bool> WaitSeconds(float seconds);
    engine::Transform& Holder() const;
    // A sequence of animDuration that moves `moving` by `by` in world x
    // (eased by curveX) and y (by CurveY), both relative, targeting it.
    engine::Sequence FlightSequence(engine::Transform& moving, engine::Vector3 by,
                                    const engine::AnimationCurve& curveX) const;

private:
    engine::Task<void> SingleImageFlow(engine::Ref<engine::Transform> endTargetPos,
                                       bool showQuantity);
    engine::Task<void> Movement(engine::Ref<engine::Transform> goodCometPos,
                                engine::Ref<engine::Transform> endTargetPos);
};
