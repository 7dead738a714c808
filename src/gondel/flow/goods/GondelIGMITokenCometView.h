#pragma once

#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "goods/views/QuarloCometView.h"

// The flight of an in-match token into the bag: the goods comet, whose
// horizontal ease is picked at random from _curveXList for each flight (the
// view's CurveX when the list is empty), so that tokens leaving together
// take different paths. Made for one flight, like its base.
class GondelIGMITokenCometView : public QuarloCometView {
public:
    // Template field: the alternative horizontal eases.
    std::vector<engine::AnimationCurve> _curveXList;

    // World x and y move to the target's (x eased by GetRandomCurve, y by
    // CurveY) while the scale grows by scaleAmount, all over animDuration;
    // then OnMovementCompleted. A part or target gone moves nothing.
    engine::Task<void> CometMovement(engine::Ref<engine::Transform> goodCometPos,
                                     engine::Ref<engine::Transform> endTargetPos) override;
    // A uniformly random entry of _curveXList, or CurveX when it is empty.
    const engine::AnimationCurve& GetRandomCurve() const;

private:
    engine::Task<void> TokenMovement(engine::Ref<engine::Transform> goodCometPos,
                                     engine::Ref<engine::Transform> endTargetPos);
};
