/*
 * Sends a set of items flying to a target and ends through CometEnd, which runs the caller's
 * action and schedules the comet's own destruction. Initialize keeps the action and either ends at
 * once or hands over to Flow, which waits, builds one Flight per item still there and joins them
 * into one sequence. The flights are built in list order and share animDuration, so an earlier
 * item can change the timing of a later one.
 */
#include "crafting/views/CraftingComet.h"

#include <chrono>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "platform/common/GeneralUtilities.h"

namespace {

// How long the target takes to swell before it eases back.
constexpr double kPunchGrowSeconds = 0.1;

}  // namespace

engine::Task<void> CraftingComet::Initialize(engine::Transform* target,
                                             std::function<void()> onComplete) {
    onCometComplete = std::move(onComplete);
    if (target == nullptr) {
        CometEnd();
        co_return;
    }
    // The raw pointer becomes a Ref because the target may be destroyed during the start delay;
    // Flow tests it again afterwards.
    auto flow = Run(&CraftingComet::Flow, this, engine::Ref<engine::Transform>(target));
    co_await flow;
}

engine::Task<void> CraftingComet::Flow(engine::Ref<engine::Transform> target) {
    co_await engine::Delay(
        std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(tweenStartDelay)));
    // The header may have gone meanwhile: the screen's completion still runs.
    if (!target) {
        CometEnd();
        co_return;
    }
    engine::Sequence sequence = engine::Tweens::Sequence();
    int index = 0;
    for (const engine::Ref<engine::Transform>& item : goodsItems) {
        // The index advances for a missing item too, so its time slot stays empty: with
        // delayDuration 0.2 and the second of three items gone, the third still starts at 0.4 s.
        const int i = index++;
        if (!item)
            continue;
        item->GameObject().SetActive(true);
        sequence.Join(DoAnimationForGoodItem(*item, *target, i));
    }
    sequence.SetTarget(GameObject());
    sequence.OnComplete([this] { CometEnd(); });
    auto completion = sequence.Completion();
    co_await completion;
}

engine::Sequence CraftingComet::DoAnimationForGoodItem(engine::Transform& item, float xPos,
                                                       float yPos, int floaterCount) {
    return Flight(item, xPos, yPos, floaterCount, nullptr);
}

engine::Sequence CraftingComet::DoAnimationForGoodItem(engine::Transform& item,
                                                       engine::Transform& target,
                                                       int floaterCount) {
    // Read once, when the flight is built: a target that moves later is not followed, though it
    // still gets the punch.
    const engine::Vector3 at = target.Position();
    return Flight(item, at.x, at.y, floaterCount, &target);
}

engine::Sequence CraftingComet::Flight(engine::Transform& item, float xPos, float yPos,
                                       int floaterCount, engine::Transform* punchTarget) {
    // With the default offset 0.3 and the target at x 2.0, an item at 2.2 counts as left and one
    // at 2.5 as right.
    const bool fromLeft = item.Position().x - xPos <= curveSelectionOffset;
    // The field grows, so the items after this one fly longer too.
    if (fromLeft)
        animDuration += additionalAnimDuration;
    // Read after the growth, so a left item's own flight is already the longer one: from 1.0 with
    // 0.2 added, two left items fly 1.2 s and 1.4 s.
    const engine::Duration flight = engine::Seconds(animDuration);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence
        .Insert(engine::Seconds(static_cast<double>(delayDuration) * floaterCount),
                engine::Tweens::MoveX(item, xPos, flight)
                    .SetEaseWhenKeyed(fromLeft ? curveLeftX : curveRightX))
        .Join(engine::Tweens::MoveY(item, yPos, flight).SetEaseWhenKeyed(curveY))
        .Join(
            engine::Tweens::BlendableScaleBy(item, {scaleAmount, scaleAmount, scaleAmount}, flight)
                .SetEaseWhenKeyed(curveScale));
    engine::Ref<engine::Transform> arrived(&item);
    engine::Ref<engine::Transform> punched(punchTarget);
    // Runs at arrival, long after this call returned, hence the Refs. The punch comes before the
    // item's test, so an item destroyed on the way still punches.
    sequence.OnStepComplete([this, arrived, punched] {
        if (punched)
            CometTargetAnimation(*punched);
        if (!arrived)
            return;
        if (auto* group = arrived->GameObject().GetComponent<engine::CanvasGroup>())
            engine::Tweens::Fade(*group, 0, engine::Seconds(fadeDuration));
        // Counted from arrival, as the fade is: a fadeDuration above delayBeforeDestroy is cut
        // short by the destruction.
        engine::Destroy(&arrived->GameObject(), engine::Seconds(delayBeforeDestroy));
    });
    sequence.SetTarget(item);
    return sequence;
}

void CraftingComet::CometTargetAnimation(engine::Transform& target) {
    // A later arrival starts the punch again from where the last one is.
    m_punch.Kill();
    // Both scales are absolute, so the target ends at 1 whatever its scale was before.
    const float p = punchScale;
    engine::Sequence punch = engine::Tweens::Sequence();
    punch
        .Append(engine::Tweens::Scale(target, engine::Vector3{p, p, p},
                                      engine::Seconds(kPunchGrowSeconds)))
        .Append(
            engine::Tweens::Scale(target, engine::Vector3{1, 1, 1}, engine::Seconds(punchDuration))
                .SetEase(engine::Ease::OutCubic));
    punch.SetTarget(target);
    m_punch = punch;
}

void CraftingComet::CometEnd() {
    if (onCometComplete)
        onCometComplete();
    engine::Destroy(&GameObject(), engine::Seconds(delayBeforeDestroy));
}
