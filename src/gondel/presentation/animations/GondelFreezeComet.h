#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

class GondelCardPresenter;

// One freeze comet: its item flies from the comet's place to the freeze
// overlay of a target card, grows on the way and fades after it; the
// completion callback runs on its own timer, _onCometCompleteDelay after the
// start of the flight, whatever the flight does. The comet destroys its own
// object _delayBeforeDestroy after the flight (or at once without a target).
// Main thread only.
class GondelFreezeComet : public engine::Component {
public:
    // Called with the target card's transform (null once that card is gone).
    using CometCompleteAction = std::function<void(engine::Transform*)>;

    // Set in the template.
    // The flying item; it fades through its canvas group.
    engine::Ref<engine::Transform> _cometItem;
    // The burst shown on arrival.
    engine::Ref<engine::Transform> _particlesGondel;
    float _animDuration = 0;
    float _fadeDuration = 0;
    float _scaleAmount = 0;
    engine::AnimationCurve _curveX;
    engine::AnimationCurve _curveY;
    engine::AnimationCurve _curveScale;
    // Horizontal distance below which the X curve gets a key (0 reads 0.01).
    float _offsetTreshold = 0.3f;
    float _offsetKeyTime = 0;
    float _offsetKeyPower = 0;
    float _onCometCompleteDelay = 0;
    float _delayBeforeDestroy = 0;

    // Flies to the target's freeze overlay and ends with the flight. Without
    // a target, or with one that has no freeze overlay (a Warn line), it
    // calls nothing and only destroys itself.
    engine::Task<void> Initialize(GondelCardPresenter* targetGondelCardPresenter,
                                  CometCompleteAction onCometComplete);
    // The flight of the item to world (xPos, yPos); ends with the fade.
    engine::Task<void> DoAnimationForGoodItem(engine::Transform& itemTransform, float xPos,
                                              float yPos);
    // Waits _onCometCompleteDelay, calls the callback and shows the burst
    // (placed at the landing point by Initialize).
    engine::Task<void> InvokeCometCompletedAction();
    // Destroys the comet's object after _delayBeforeDestroy.
    void CometEnd();

private:
    engine::Task<void> Flight(engine::Ref<engine::Transform> item, float xPos, float yPos);
    engine::Task<void> Complete();

    engine::Ref<engine::Transform> _targetTransform;
    CometCompleteAction _onCometComplete;
};
