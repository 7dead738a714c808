/*
 * Runs one good's comet as a chain of coroutines. RunComet stores the callback and a copy of the
 * good, then starts CometFlow, which makes the items, lets them scatter on a separate task and
 * launches their flights at intervals. The steps share _goods: GoodsInstantiation fills it, and
 * scattering and flights each walk a copy of it. Each finished flight reports through
 * OnMovementCompleted before its item is destroyed, and the flow closes once the flights and the
 * optional quantity label have ended.
 */
#include "gondel/lobby/comets/GondelCometView.h"

#include <algorithm>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "goods/views/QuarloCurveCometView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

void PlayHaptic(HapticPresetKind kind) {
    if (kind != HapticPresetKind::None)
        QuarloHapticsController::Instance().PlayPreset(kind);
}

}  // namespace

// A quantity of 25 flies 10 items, 3 flies 3, and 0 or -4 flies none. The limit is applied before
// the cast, so the narrowing to int cannot overflow.
int GondelCometView::ItemCount(int64_t quantity) {
    // Taken on the whole quantity: a huge one still flies the most items.
    return quantity > 0 ? static_cast<int>(std::min<int64_t>(quantity, MAX_GOODS_QUANTITY_TO_SHOW))
                        : 0;
}

engine::Task<void> GondelCometView::RunComet(engine::Transform& endTargetPos,
                                             const QuarloGood& goodModel,
                                             CompletionStartCallback onCometCompletionStart,
                                             bool showQuantity, bool /*showSingleTrail*/,
                                             float /*overrideDelayBeforeStart*/) {
    cometCompletionStartCallback = std::move(onCometCompletionStart);
    // The flow goes on after this call returns, so it must not lean on the caller's good; the
    // target likewise travels as a Ref, which Flight tests before use.
    cometGoodModel = goodModel.DeepCopy();
    return Run(&GondelCometView::CometFlow, this, engine::Ref<engine::Transform>(&endTargetPos),
               showQuantity, ItemCount(goodModel.Quantity));
}

engine::Task<void> GondelCometView::CometFlow(engine::Ref<engine::Transform> endTargetPos,
                                              bool showQuantity, int count) {
    // Has to finish first: the scatter and the flights both take their items from _goods.
    co_await GoodsInstantiation(count);
    // The scatter runs on while the flights start.
    engine::Forget(Run(&GondelCometView::GoodsScattering, this, count),
                   "GondelCometView.GoodsScattering");
    std::vector<engine::Task<void>> parts;
    if (showQuantity)
        parts.push_back(ShowGoodQuantityTrail());
    co_await WaitSeconds(delayUntilCometStartMovement);
    // The loop suspends between items, so it walks its own copy rather than a member that could
    // change meanwhile.
    const std::vector<engine::Ref<engine::RectTransform>> goods = _goods;
    for (const engine::Ref<engine::RectTransform>& good : goods) {
        parts.push_back(CometMovement(engine::Ref<engine::Transform>(good.Get()), endTargetPos));
        // Spaces the launches without waiting for a landing: with 10 items and 0.1 s, the tenth
        // starts about 0.9 s after the first. The pause also follows the last item.
        co_await WaitSeconds(_delayBetweenCometItems);
    }
    // Holds the flights and the label but not the scatter, so a slow scatter does not delay the
    // end of the comet.
    co_await engine::WhenAll(parts);
    OnCometFlowCompleted();
}

engine::Task<void> GondelCometView::GoodsInstantiation(int count) {
    _goods.clear();
    if (count > 0 && !_cometItem)
        QuarloLogger::Error("The game's comet has no item template; it flies no item.");
    engine::Transform& startPoint =
        _startPoint ? static_cast<engine::Transform&>(*_startPoint) : Holder();
    for (int i = 0; _cometItem && i < count; ++i) {
        engine::GameObject* item = _cometItem->Instantiate(&startPoint);
        engine::RectTransform* rect = item != nullptr ? item->RectTransformOrNull() : nullptr;
        if (rect == nullptr) {
            QuarloLogger::Error("The game's comet item has no rectangle; it flies no item.");
            if (item != nullptr)
                engine::Destroy(item);
            // Further items would come from the same template, so one error ends the loop. Items
            // made before it stay in _goods and still fly.
            break;
        }
        rect->SetLocalScale({0, 0, 0});
        // The item is made at the start point and then moved under the holder with its world
        // position kept. It therefore appears at the start point, while the scatter's anchored
        // positions are measured in the holder.
        rect->SetParent(&Holder(), engine::KeepWorld::Yes);
        engine::CanvasGroup* group = item->GetComponent<engine::CanvasGroup>();
        if (group == nullptr)
            group = &item->AddComponent<engine::CanvasGroup>();
        // With scale and alpha both at 0 the item stays invisible until GoodsScattering grows and
        // fades it in. The group is added when the template lacks one, because the fade needs it.
        group->SetAlpha(0);
        _goods.emplace_back(rect);
    }
    // The items settle in the layout before they move.
    co_await engine::NextFrame();
}

engine::Task<void> GondelCometView::GoodsScattering(int count) {
    const std::vector<engine::Vector2> points = QuarloCurveCometView::CirclePointsDistribution(
        count, _scatteringRadius, _radiusOffset, _angleOffset);
    const std::vector<engine::Ref<engine::RectTransform>> goods = _goods;
    // Bounded by both lists, since fewer items than points exist when instantiation stopped early.
    for (std::size_t i = 0; i < goods.size() && i < points.size(); ++i) {
        if (engine::RectTransform* rect = goods[i].Get()) {
            engine::CanvasGroup* group = rect->GameObject().GetComponent<engine::CanvasGroup>();
            engine::Sequence sequence = engine::Tweens::Sequence();
            // All tweens are inserted at time 0 and so run together. X and y are separate tweens
            // because each has its own curve, which lets the path bend; the fade shares the
            // duration of the scaling.
            sequence
                .Insert(
                    engine::Duration(0),
                    engine::Tweens::Scale(*rect, 1.0f, engine::Seconds(_scatteringScaleDuration))
                        .SetEase(_scatteringCurveScale))
                .Insert(engine::Duration(0),
                        engine::Tweens::AnchorPosX(*rect, points[i].x,
                                                   engine::Seconds(_scatteringMoveDuration))
                            .SetEase(_scatteringCurveX))
                .Insert(engine::Duration(0),
                        engine::Tweens::AnchorPosY(*rect, points[i].y,
                                                   engine::Seconds(_scatteringMoveDuration))
                            .SetEase(_scatteringCurveY));
            if (group != nullptr)
                sequence.Insert(
                    engine::Duration(0),
                    engine::Tweens::Fade(*group, 1.0f, engine::Seconds(_scatteringScaleDuration))
                        .SetEase(_fadeOutEase));
            sequence.SetTarget(*rect);
        }
        // The pause and the haptic come even for an item that is already gone, so the rhythm of
        // the burst stays even.
        co_await WaitSeconds(_scatteringDelayBetweenCometItems);
        PlayHaptic(_singleCometEntryHaptic);
    }
}

engine::AnimationCurve GondelCometView::FlightCurveX(float itemX, float targetX) const {
    engine::AnimationCurve bent = CurveX;
    if (_curveXOfsset > 0) {
        const float m = QuarloCurveCometView::CalculateXCurveOffset(itemX, targetX, _curveXOfsset);
        // The range is symmetric, so items can bend to either side: an m of 0.3 puts the middle
        // key between -0.3 and 0.3. An offset of 0 or less skips the key, and each flight then
        // follows the plain CurveX.
        bent.AddKey(0.5f, engine::Random::Range(-m, m));
    }
    return bent;
}

engine::Task<void> GondelCometView::CometMovement(engine::Ref<engine::Transform> goodCometPos,
                                                  engine::Ref<engine::Transform> endTargetPos) {
    return Run(&GondelCometView::Flight, this, std::move(goodCometPos), std::move(endTargetPos));
}

engine::Task<void> GondelCometView::Flight(engine::Ref<engine::Transform> goodCometPos,
                                           engine::Ref<engine::Transform> endTargetPos) {
    // Either object may have been destroyed since the flow began; the flight then ends quietly,
    // without an arrival.
    if (!goodCometPos || !endTargetPos)
        co_return;
    engine::Transform& item = *goodCometPos;
    const engine::Vector3 start = item.Position();
    const engine::Vector3 end = endTargetPos->Position();
    // The sequence gets the displacement, not the end point: from (100, 0) to (300, 400) that is
    // (200, 400). The curve gets the two absolute x positions.
    engine::Sequence sequence = FlightSequence(item, end - start, FlightCurveX(start.x, end.x));
    sequence.Insert(engine::Duration(0),
                    engine::Tweens::Scale(item, scaleAmount, engine::Seconds(animDuration))
                        .SetEase(CurveScale));
    // An unfinished sequence counts as no arrival: no haptic, sound or callback. The result must
    // be tested before anything below touches item, which may no longer exist.
    const bool completed = co_await sequence.Completion();
    if (!completed)
        co_return;
    OnMovementCompleted();
    engine::Destroy(&item.GameObject());
}

void GondelCometView::OnMovementCompleted() {
    PlayHaptic(_singleCometCompletedHaptic);
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(_audioClipKey))
        if (QuarloAudioController* audio = QuarloAudioController::Instance())
            audio->PlaySound(_audioClipKey);
    // Lets only the first landing reach the base class. No method here sets the flag back to true,
    // so a second run on the same view would announce nothing.
    if (_firstCometItem) {
        _firstCometItem = false;
        QuarloCometView::OnMovementCompleted();
    }
}
