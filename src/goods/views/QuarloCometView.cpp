/*
 * Runs one comet from its start delay to its destruction. RunComet stores the callback and the
 * good, then SingleImageFlow waits, runs the label and the movement side by side, and schedules
 * the destruction once both are over. Movement announces the arrival through OnMovementCompleted
 * only when its sequence ran to the end, while the destruction is also scheduled after a movement
 * that found no part or target. The label, movement and completion steps are virtual, so a derived
 * view can replace one and keep the rest.
 */
#include "goods/views/QuarloCometView.h"

#include <chrono>
#include <utility>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "platform/common/GeneralUtilities.h"

engine::Task<void> QuarloCometView::RunComet(engine::Transform& endTargetPos,
                                             const QuarloGood& goodModel,
                                             CompletionStartCallback onCometCompletionStart,
                                             bool showQuantity, bool /*showSingleTrail*/,
                                             float overrideDelayBeforeStart) {
    // The callback and the copy are set before the flow starts, because the label and the arrival
    // read them later; the copy also outlives the caller's goodModel.
    cometCompletionStartCallback = std::move(onCometCompletionStart);
    cometGoodModel = goodModel.DeepCopy();
    ChooseStartDelay(overrideDelayBeforeStart);
    // The target is held as a Ref, as it may be destroyed during the start delay; Movement checks
    // it before use.
    return Run(&QuarloCometView::SingleImageFlow, this,
               engine::Ref<engine::Transform>(&endTargetPos), showQuantity);
}

engine::Task<void> QuarloCometView::SingleImageFlow(engine::Ref<engine::Transform> endTargetPos,
                                                    bool showQuantity) {
    co_await WaitSeconds(delayUntilCometStartMovement);
    std::vector<engine::Task<void>> parts;
    if (showQuantity)
        parts.push_back(ShowGoodQuantityTrail());
    parts.push_back(CometMovement(engine::Ref<engine::Transform>(&Holder()), endTargetPos));
    co_await engine::WhenAll(parts);
    OnCometFlowCompleted();
}

engine::Task<void> QuarloCometView::ShowGoodQuantityTrail() {
    if (!quantityTrailView || !cometGoodModel)
        return engine::CompletedTask();
    quantityTrailView->Init(*cometGoodModel);
    return quantityTrailView->StartTrail();
}

engine::Task<void> QuarloCometView::CometMovement(engine::Ref<engine::Transform> goodCometPos,
                                                  engine::Ref<engine::Transform> endTargetPos) {
    return Run(&QuarloCometView::Movement, this, std::move(goodCometPos), std::move(endTargetPos));
}

engine::Task<void> QuarloCometView::Movement(engine::Ref<engine::Transform> goodCometPos,
                                             engine::Ref<engine::Transform> endTargetPos) {
    if (!goodCometPos || !endTargetPos)
        co_return;
    engine::Transform& moving = *goodCometPos;
    // Taken once: a target that moves during the flight is not followed.
    const engine::Vector3 start = moving.Position();
    const engine::Vector3 end = endTargetPos->Position();
    const engine::Duration duration = engine::Seconds(animDuration);

    // Reads the current position and writes back only a new z, so the x and y tweens running on
    // the same transform keep their progress.
    engine::Tween depth = engine::Tweens::To([&moving] { return moving.Position().z; },
                                             [&moving](float z) {
                                                 engine::Vector3 p = moving.Position();
                                                 p.z = z;
                                                 moving.SetPosition(p);
                                             },
                                             end.z - start.z, duration);
    depth.SetRelative().SetTarget(moving);
    // From (1, 2, 0) to (4, 6, 5), end - start is (3, 4, 5): FlightSequence adds 3 to x and 4 to
    // y, and the depth tween above adds the 5 to z.
    engine::Sequence sequence = FlightSequence(moving, end - start, CurveX);
    sequence.Insert(engine::Duration(0), depth)
        .Insert(
            engine::Duration(0),
            engine::Tweens::Scale(moving, scaleAmount, duration).SetRelative().SetEase(CurveScale));
    const bool completed = co_await sequence.Completion();
    // A sequence cut short yields false, and then no arrival is announced.
    if (completed)
        OnMovementCompleted();
}

engine::Sequence QuarloCometView::FlightSequence(engine::Transform& moving, engine::Vector3 by,
                                                 const engine::AnimationCurve& curveX) const {
    const engine::Duration duration = engine::Seconds(animDuration);
    engine::Sequence sequence = engine::Tweens::Sequence();
    // Both moves are inserted at 0 and so run together; the tweens a caller inserts at 0
    // afterwards join them instead of following them.
    sequence
        .Insert(engine::Duration(0),
                engine::Tweens::MoveX(moving, by.x, duration).SetRelative().SetEase(curveX))
        .Insert(engine::Duration(0),
                engine::Tweens::MoveY(moving, by.y, duration).SetRelative().SetEase(CurveY));
    sequence.SetTarget(moving);
    return sequence;
}

void QuarloCometView::OnMovementCompleted() {
    if (cometCompletionStartCallback && cometGoodModel)
        cometCompletionStartCallback(std::string(cometGoodModel->TypeCode()));
}

void QuarloCometView::OnCometFlowCompleted() {
    engine::Destroy(&GameObject(),
                    engine::Milliseconds(GeneralUtilities::ToMiliseconds(delayBeforeDestroy)));
}

float QuarloCometView::ChooseStartDelay(float overrideDelayBeforeStart) {
    // An override of 0 counts and drops the delay, while -1 keeps the template's value.
    if (overrideDelayBeforeStart > -1)
        delayUntilCometStartMovement = overrideDelayBeforeStart;
    return delayUntilCometStartMovement;
}

engine::Task<bool> QuarloCometView::WaitSeconds(float seconds) {
    return engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
}

engine::Transform& QuarloCometView::Holder() const {
    if (goodCometHolder)
        return *goodCometHolder;
    return Transform();
}
