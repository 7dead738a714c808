/*
 * Flies a shower of items instead of one image. CurveFlow has GoodsInstantiation fill _goods with
 * copies of the item template scaled to zero, then launches a GoodFlow for each at intervals,
 * which scatters the item to its point on a disc and flies it to the target. Each arrival can play
 * a sound and a haptic, but only the first goes on to the stored callback. The destruction is
 * scheduled once the items and the label are done. _goods keeps its size during the flow, which
 * the item indices rely on.
 */
#include "goods/views/QuarloCurveCometView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> QuarloCurveCometView::RunComet(engine::Transform& endTargetPos,
                                                  const QuarloGood& goodModel,
                                                  CompletionStartCallback onCometCompletionStart,
                                                  bool showQuantity, bool showSingleTrail,
                                                  float overrideDelayBeforeStart) {
    cometCompletionStartCallback = std::move(onCometCompletionStart);
    cometGoodModel = goodModel.DeepCopy();
    // Recorded for derived views and callers; the shower starts at once.
    ChooseStartDelay(overrideDelayBeforeStart);
    int items = 0;
    // The smaller value is picked in 64 bits before the cast, so a huge quantity cannot overflow
    // the int. A quantity of 0 or less flies no item, even with showSingleTrail, and then no
    // arrival is announced either.
    if (goodModel.Quantity > 0)
        items = showSingleTrail ? 1
                                : static_cast<int>(std::min<int64_t>(goodModel.Quantity,
                                                                     MAX_GOODS_QUANTITY_TO_SHOW));
    return Run(&QuarloCurveCometView::CurveFlow, this,
               engine::Ref<engine::Transform>(&endTargetPos), showQuantity, items);
}

engine::Task<void> QuarloCurveCometView::CurveFlow(engine::Ref<engine::Transform> endTargetPos,
                                                   bool showQuantity, int items) {
    co_await GoodsInstantiation(items);
    std::vector<engine::Task<void>> parts;
    if (showQuantity)
        parts.push_back(ShowGoodQuantityTrail());
    const int n = static_cast<int>(_goods.size());
    for (int i = 0; i < n; ++i) {
        parts.push_back(Run(&QuarloCurveCometView::GoodFlow, this, _goods[i], endTargetPos, i));
        if (i < n - 1)
            co_await WaitSeconds(_delayBetweenCometItems);
    }
    co_await engine::WhenAll(parts);
    OnCometFlowCompleted();
}

engine::Task<void> QuarloCurveCometView::GoodsInstantiation(int n) {
    _goods.clear();
    if (n > 0 && !_cometItem)
        QuarloLogger::Error("The curve comet has no item template; it flies no item.");
    engine::Transform& startPoint =
        _startPoint ? static_cast<engine::Transform&>(*_startPoint) : Holder();
    for (int i = 0; _cometItem && i < n; ++i) {
        engine::GameObject* item = _cometItem->Instantiate(&startPoint);
        if (item == nullptr)
            break;
        engine::RectTransform* rect = item->RectTransformOrNull();
        if (rect == nullptr) {
            QuarloLogger::Error(
                "The curve comet's item template has no rectangle; it flies no item.");
            engine::Destroy(item);
            break;
        }
        _goods.emplace_back(rect);
        rect->SetLocalScale({0, 0, 0});
        // Created under the start point to take its place, the item then moves under the holder
        // and keeps its world position.
        rect->SetParent(&Holder(), engine::KeepWorld::Yes);
        // An item without a group shows until its scatter adds one.
        if (auto* group = item->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(0);
    }
    co_await engine::NextFrame();
}

engine::Task<void> QuarloCurveCometView::GoodFlow(engine::Ref<engine::RectTransform> good,
                                                  engine::Ref<engine::Transform> endTargetPos,
                                                  int index) {
    co_await GoodsScatterSingle(good, index);
    // The flight begins after the scatter, so it starts from the scattered point.
    co_await CometMovement(engine::Ref<engine::Transform>(good), std::move(endTargetPos));
}

engine::Task<void> QuarloCurveCometView::GoodsScatterSingle(engine::Ref<engine::RectTransform> good,
                                                            int index) {
    if (!good)
        co_return;
    const auto points = CirclePointsDistribution(static_cast<int>(_goods.size()), _scatteringRadius,
                                                 _radiusOffset, _angleOffset);
    // Each item computes the whole layout again and takes just its own point; the random offsets
    // differ from call to call, but index still picks the same place in the order.
    const engine::Vector2 point = points[static_cast<std::size_t>(index)];
    engine::RectTransform& rect = *good;
    engine::CanvasGroup* group = rect.GameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = &rect.GameObject().AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0);
    }
    // All four tweens start together, so the scatter lasts as long as the longer of the two
    // durations. The anchored positions are final ones, not steps added to the current place.
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence
        .Insert(engine::Duration(0),
                engine::Tweens::Scale(rect, 1.0f, engine::Seconds(_scatteringScaleDuration))
                    .SetEase(_scatteringCurveScale))
        .Insert(engine::Duration(0),
                engine::Tweens::AnchorPosX(rect, point.x, engine::Seconds(_scatteringMoveDuration))
                    .SetEase(_scatteringCurveX))
        .Insert(engine::Duration(0),
                engine::Tweens::AnchorPosY(rect, point.y, engine::Seconds(_scatteringMoveDuration))
                    .SetEase(_scatteringCurveY))
        .Insert(engine::Duration(0),
                engine::Tweens::Fade(*group, 1.0f, engine::Seconds(_scatteringScaleDuration))
                    .SetEase(_fadeOutEase));
    sequence.SetTarget(rect);
    if (_playLightHapticOnCometEntry)
        if (IHapticsGameAdapter* haptics = QuarloGoodsViewManager::HapticsAdapter())
            haptics->PlayLight();
    co_await sequence.Completion();
}

engine::Task<void> QuarloCurveCometView::CometMovement(
    engine::Ref<engine::Transform> goodCometPos, engine::Ref<engine::Transform> endTargetPos) {
    return Run(&QuarloCurveCometView::Flight, this, std::move(goodCometPos),
               std::move(endTargetPos));
}

engine::Task<void> QuarloCurveCometView::Flight(engine::Ref<engine::Transform> goodCometPos,
                                                engine::Ref<engine::Transform> endTargetPos) {
    if (!goodCometPos || !endTargetPos)
        co_return;
    engine::Transform& item = *goodCometPos;
    const engine::Vector3 start = item.Position();
    const engine::Vector3 end = endTargetPos->Position();
    // A copy, so that the key added below bends this item's path and leaves CurveX unchanged for
    // the others.
    engine::AnimationCurve bentX = CurveX;
    if (_curveXOfsset > 0) {
        // With x going from 0 to 2 and an offset of 0.5, m is e^-2 * 0.5, about 0.068, so the key
        // at 0.5 gets a random value between -0.068 and 0.068.
        const float m = CalculateXCurveOffset(start.x, end.x, _curveXOfsset);
        bentX.AddKey(0.5f, engine::Random::Range(-m, m));
    }
    engine::Sequence sequence = FlightSequence(item, end - start, bentX);
    // Without SetRelative, scaleAmount is the scale the item ends at, unlike in the base movement,
    // where it is added to the current scale.
    sequence.Insert(engine::Duration(0),
                    engine::Tweens::Scale(item, scaleAmount, engine::Seconds(animDuration))
                        .SetEase(CurveScale));
    const bool completed = co_await sequence.Completion();
    if (!completed)
        co_return;
    OnMovementCompleted();
    engine::Destroy(&item.GameObject());
}

void QuarloCurveCometView::OnMovementCompleted() {
    PlayCometMovementSoundAndHaptic();
    if (_firstCometItem) {
        // Cleared before the call, so that of five arrivals only one reaches the callback.
        _firstCometItem = false;
        QuarloCometView::OnMovementCompleted();
    }
}

void QuarloCurveCometView::PlayCometMovementSoundAndHaptic() {
    if (_playLightHapticOnCometCompleted)
        if (IHapticsGameAdapter* haptics = QuarloGoodsViewManager::HapticsAdapter())
            haptics->PlayLight();
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(_movementCompletedAudioClipKey))
        if (ISoundsGameAdapter* sounds = QuarloGoodsViewManager::SoundsGameAdapter())
            sounds->PlayAudioClip(_movementCompletedAudioClipKey, false);
}

std::vector<engine::Vector2> QuarloCurveCometView::CirclePointsDistribution(
    int n, float radius, float maxRandomRadiusOffset, float maxRandomAngleOffset) {
    std::vector<engine::Vector2> points;
    points.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const float dr = engine::Random::Range(-maxRandomRadiusOffset, maxRandomRadiusOffset);
        const float theta = static_cast<float>(i) * GOLDEN_ANGLE +
                            engine::Random::Range(-maxRandomAngleOffset, maxRandomAngleOffset);
        // The square root spreads the points evenly over the disc, whose area grows with the
        // square of the radius. A negative dr can make r negative, which puts the point on the
        // opposite side.
        const float r = std::sqrt(static_cast<float>(i) / static_cast<float>(n)) * radius + dr;
        // Inserting at the front reverses the order: for n = 4, radius 100 and no random offsets,
        // i = 0 to 3 gives r = 0, 50, 70.7 and 86.6, so item 0 gets the outermost point and item 3
        // the centre.
        points.insert(points.begin(), engine::Vector2{r * std::cos(theta), r * std::sin(theta)});
    }
    return points;
}

float QuarloCurveCometView::CalculateXCurveOffset(float itemX, float targetX, float curveXOffset) {
    // Falls off with horizontal distance in either direction: 0 apart gives the full curveXOffset,
    // 2 apart about 0.135 of it.
    return std::exp(-std::abs(itemX - targetX)) * curveXOffset;
}
