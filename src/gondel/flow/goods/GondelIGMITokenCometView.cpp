/*
 * Runs a flight as one tween sequence in which the move and the scaling start together, and
 * reports the arrival only if the sequence ran to its end. Start, end and curve are all chosen
 * once, before the first frame of the flight.
 */
#include "gondel/flow/goods/GondelIGMITokenCometView.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

const engine::AnimationCurve& GondelIGMITokenCometView::GetRandomCurve() const {
    if (_curveXList.empty())
        return CurveX;
    // The upper bound has to be exclusive, as with three curves only the indices 0, 1 and 2 exist.
    const int index = engine::Random::Range(0, static_cast<int>(_curveXList.size()));
    return _curveXList[static_cast<std::size_t>(index)];
}

engine::Task<void> GondelIGMITokenCometView::CometMovement(
    engine::Ref<engine::Transform> goodCometPos, engine::Ref<engine::Transform> endTargetPos) {
    return Run(&GondelIGMITokenCometView::TokenMovement, this, std::move(goodCometPos),
               std::move(endTargetPos));
}

engine::Task<void> GondelIGMITokenCometView::TokenMovement(
    engine::Ref<engine::Transform> goodCometPos, engine::Ref<engine::Transform> endTargetPos) {
    if (!goodCometPos || !endTargetPos)
        co_return;
    engine::Transform& moving = *goodCometPos;
    const engine::Vector3 start = moving.Position();
    const engine::Vector3 end = endTargetPos->Position();
    // The path is an offset measured now: from (1, 2) to (4, 6) it is (3, 4). A target that moves
    // later is not followed.
    engine::Sequence sequence = FlightSequence(moving, end - start, GetRandomCurve());
    // Inserting at time 0 runs the scaling beside the move rather than after it.
    sequence.Insert(engine::Duration(0),
                    engine::Tweens::Scale(moving, scaleAmount, engine::Seconds(animDuration))
                        .SetRelative()
                        .SetEase(CurveScale));
    const bool completed = co_await sequence.Completion();
    if (completed)
        OnMovementCompleted();
}
