#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Transform;
}  // namespace engine

// The token comet that the village screen sends from a built structure to
// the header: after tweenStartDelay its items (children authored in the
// template) fly one after another (item i starts at i × delayDuration) to
// the target, each on a horizontal curve chosen by where it starts (left
// of or near the target: curveLeftX, which also makes this and every later
// item fly additionalAnimDuration longer; right of it: curveRightX), with
// a vertical curve and a growing scale. Each arrival punches the target
// and fades the item out; when the last item arrived the action runs and
// the comet goes delayBeforeDestroy later. Without a target the action
// runs at once.
//
// Times are seconds of game time; positions are world positions. Main
// thread only.
class CraftingComet : public engine::Component {
public:
    // Template fields.
    std::function<void()> onCometComplete;
    engine::AnimationCurve curveLeftX;
    engine::AnimationCurve curveRightX;
    engine::AnimationCurve curveScale;
    // An item whose x exceeds the target's by at most this takes curveLeftX.
    float curveSelectionOffset = 0.3f;
    engine::AnimationCurve curveY;
    std::vector<engine::Ref<engine::Transform>> goodsItems;
    float tweenStartDelay = 0;
    float animDuration = 0;
    float additionalAnimDuration = 0;
    float delayDuration = 0;
    float fadeDuration = 0;
    // Added to each axis of an item's scale during its flight.
    float scaleAmount = 0;
    float delayBeforeDestroy = 0;
    float punchScale = 1;
    float punchDuration = 0;

    // Flies the items to target and calls onCometComplete (may be empty)
    // when they all arrived, or at once without a target. Not awaited by
    // the village screen; it ends with the comet's last flight.
    virtual engine::Task<void> Initialize(engine::Transform* target,
                                          std::function<void()> onCometComplete);
    // One item's flight to the point (xPos, yPos), starting at floaterCount
    // × delayDuration: the move, the scale, then the fade and the item's
    // destruction. The sequence is running; nest it or leave it.
    virtual engine::Sequence DoAnimationForGoodItem(engine::Transform& item, float xPos, float yPos,
                                                    int floaterCount);
    // The same flight to target's world position, punching the target on
    // arrival.
    virtual engine::Sequence DoAnimationForGoodItem(engine::Transform& item,
                                                    engine::Transform& target, int floaterCount);

private:
    engine::Task<void> Flow(engine::Ref<engine::Transform> target);
    engine::Sequence Flight(engine::Transform& item, float xPos, float yPos, int floaterCount,
                            engine::Transform* punchTarget);
    // Scales the target to punchScale in 0.1 s and back to 1 in punchDuration.
    void CometTargetAnimation(engine::Transform& target);
    void CometEnd();

    engine::Tween m_punch;
};
