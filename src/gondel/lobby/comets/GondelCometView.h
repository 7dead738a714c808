#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "goods/views/QuarloCometView.h"
#include "platform/audio/HapticPresetKind.h"

// The game's reward comet: the view the comet controller makes for one good
// on the return to the lobby. It bursts up to MAX_GOODS_QUANTITY_TO_SHOW
// items out of _startPoint in a sunflower pattern (scaling and fading them
// in), and after delayUntilCometStartMovement flies them one after another
// to the target, each along a copy of CurveX bent by a random key at its
// middle. Every arrival plays _singleCometCompletedHaptic and _audioClipKey
// and destroys its item; the first one also announces the arrival (the
// completion-start callback with the good's code). The comet destroys
// itself once every item and the quantity label are done.
//
// Durations, curves and templates come from its object template. Items are
// children of goodCometHolder and die with the comet. Made for one run.
class GondelCometView : public QuarloCometView {
public:
    static constexpr int MAX_GOODS_QUANTITY_TO_SHOW = 10;

    std::shared_ptr<engine::Template> _cometItem;
    engine::Ref<engine::RectTransform> _startPoint;  // the comet's holder when unset

    float _scatteringRadius = 100;
    float _radiusOffset = 0;
    float _angleOffset = 0;                       // radians
    float _scatteringMoveDuration = 0;            // seconds
    float _scatteringScaleDuration = 0;           // seconds
    float _scatteringDelayBetweenCometItems = 0;  // seconds
    engine::AnimationCurve _scatteringCurveX;
    engine::AnimationCurve _scatteringCurveY;
    engine::AnimationCurve _scatteringCurveScale;
    engine::Ease _fadeOutEase = engine::Ease::Linear;  // of the fade-in

    float _curveXOfsset = 1;
    float _delayBetweenCometItems = 0;  // seconds

    HapticPresetKind _singleCometEntryHaptic = HapticPresetKind::None;
    HapticPresetKind _singleCometCompletedHaptic = HapticPresetKind::None;
    std::string _audioClipKey;  // played on every arrival; none when empty

    bool _firstCometItem = true;
    std::vector<engine::Ref<engine::RectTransform>> _goods;

    // Flies min(quantity, 10) items of goodModel (none for a quantity of 0
    // or less: the run still ends and the comet goes, without a callback).
    // The single-trail flag and the start-delay override are not used.
    engine::Task<void> RunComet(engine::Transform& endTargetPos, const QuarloGood& goodModel,
                                CompletionStartCallback onCometCompletionStart, bool showQuantity,
                                bool showSingleTrail, float overrideDelayBeforeStart) override;
    // The flight of one item to where the target is when it starts; the
    // item is destroyed on arrival.
    engine::Task<void> CometMovement(engine::Ref<engine::Transform> goodCometPos,
                                     engine::Ref<engine::Transform> endTargetPos) override;
    // Each arrival's haptic and sound; the callback on the first only.
    void OnMovementCompleted() override;

    // The number of items a quantity flies.
    static int ItemCount(int64_t quantity);
    // The x-curve of one flight: CurveX's keys, plus (when _curveXOfsset is
    // above 0) a key at 0.5 drawn uniformly within the bend that the items'
    // horizontal distance to the target allows. CurveX itself is not
    // changed.
    engine::AnimationCurve FlightCurveX(float itemX, float targetX) const;

private:
    engine::Task<void> CometFlow(engine::Ref<engine::Transform> endTargetPos, bool showQuantity,
                                 int count);
    engine::Task<void> GoodsInstantiation(int count);
    engine::Task<void> GoodsScattering(int count);
    engine::Task<void> Flight(engine::Ref<engine::Transform> goodCometPos,
                              engine::Ref<engine::Transform> endTargetPos);
};
