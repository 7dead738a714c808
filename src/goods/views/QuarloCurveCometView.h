#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "goods/views/QuarloCometView.h"

// The shower comet: one small item per unit of the good (at most
// MAX_GOODS_QUANTITY_TO_SHOW; one with showSingleTrail; none for a quantity
// of 0 or less), made at _startPoint, scattered around it in a sunflower
// pattern and flown one after another to the target, each on a copy of
// CurveX bent by a random key at its middle. The first item to arrive
// announces the arrival; every arriving item plays the arrival haptic and
// sound and is destroyed. The flow is over when every item and the label
// are done.
//
// The start delay is recorded (the override when above -1) but the items
// start at once. Items are children of goodCometHolder and die with the
// comet.
class QuarloCurveCometView : public QuarloCometView {
public:
    static constexpr int MAX_GOODS_QUANTITY_TO_SHOW = 10;
    // The golden angle pi * (3 - sqrt(5)) as a single-precision value.
    static constexpr float GOLDEN_ANGLE = 2.3999631f;

    float _angleOffset = 0;  // radians
    std::shared_ptr<engine::Template> _cometItem;
    float _curveXOfsset = 1;
    float _delayBetweenCometItems = 0;  // seconds
    engine::Ease _fadeOutEase = engine::Ease::OutQuad;
    float _radiusOffset = 0;
    engine::AnimationCurve _scatteringCurveScale;
    engine::AnimationCurve _scatteringCurveX;
    engine::AnimationCurve _scatteringCurveY;
    float _scatteringDelayBetweenCometItems = 0;  // seconds; set in templates
    float _scatteringMoveDuration = 0;            // seconds
    float _scatteringRadius = 100;
    float _scatteringScaleDuration = 0;  // seconds
    engine::Ref<engine::RectTransform> _startPoint;
    bool _playLightHapticOnCometEntry = false;
    bool _playLightHapticOnCometCompleted = false;
    std::string _movementCompletedAudioClipKey;
    bool _firstCometItem = true;
    std::vector<engine::Ref<engine::RectTransform>> _goods;

    engine::Task<void> RunComet(engine::Transform& endTargetPos, const QuarloGood& goodModel,
                                CompletionStartCallback onCometCompletionStart, bool showQuantity,
                                bool showSingleTrail, float overrideDelayBeforeStart) override;
    // The flight of one item; destroys the item when it arrives.
    engine::Task<void> CometMovement(engine::Ref<engine::Transform> goodCometPos,
                                     engine::Ref<engine::Transform> endTargetPos) override;
    // The arrival feedback of every item; the callback for the first only.
    void OnMovementCompleted() override;

    // n points of a sunflower of the given radius: for i = 0 .. n-1 the
    // radius sqrt(i / n) * radius plus a random offset, the angle i times
    // the golden angle plus a random offset (drawn after the radius one),
    // each point inserted at the front. So the first point is the outermost
    // (i = n - 1) and the last the one near the centre.
    static std::vector<engine::Vector2> CirclePointsDistribution(int n, float radius,
                                                                 float maxRandomRadiusOffset,
                                                                 float maxRandomAngleOffset);
    // The largest random bend of a path whose ends lie |dx| apart in world
    // x: e^(-|dx|) * curveXOffset.
    static float CalculateXCurveOffset(float itemX, float targetX, float curveXOffset);

private:
    engine::Task<void> CurveFlow(engine::Ref<engine::Transform> endTargetPos, bool showQuantity,
                                 int items);
    engine::Task<void> GoodsInstantiation(int n);
    engine::Task<void> GoodFlow(engine::Ref<engine::RectTransform> good,
                                engine::Ref<engine::Transform> endTargetPos, int index);
    engine::Task<void> GoodsScatterSingle(engine::Ref<engine::RectTransform> good, int index);
    engine::Task<void> Flight(engine::Ref<engine::Transform> goodCometPos,
                              engine::Ref<engine::Transform> endTargetPos);
    void PlayCometMovementSoundAndHaptic();
};
