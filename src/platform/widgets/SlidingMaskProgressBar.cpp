/*
 * Shows progress as the width of a mask, from emptyWidth at 0 to fullWidth at 1. StartProgress
 * turns the progress points up to the target into a sequence of width tweens, with each point's
 * action tied to its step, and finishes at the target. Setup has to come first, since it supplies
 * the full width that fractions are converted with.
 */
#include "platform/widgets/SlidingMaskProgressBar.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"

void SlidingMaskProgressBar::Setup(float full, float initialValue,
                                   std::vector<ProgressPointAction> actionsAtProgressPoints,
                                   float slow) {
    fullWidth = full;
    // Needs fullWidth from the line above, as the conversion reads it.
    SetMaskWidth(GetAnchoredPositionInProgress(initialValue + 0.00001f));
    if (!actionsAtProgressPoints.empty())
        actionAtProgressPointList = std::move(actionsAtProgressPoints);
    slowAtPoint = slow;
}

void SlidingMaskProgressBar::Reset() {
    actionAtProgressPointList.clear();
    SetMaskWidth(emptyWidth);
}

// Measures target in segments, taking the points as evenly spaced and filledSegments - 1 of them
// as covered. With 4 points a segment is 0.25, so target 0.6 and 3 filled segments give (0.6 -
// 0.5) / 0.25 = 0.4.
float SlidingMaskProgressBar::GetLastSegmentLength(float target, int filledSegments) const {
    const auto n = static_cast<float>(actionAtProgressPointList.size());
    if (n == 0)
        return 0;
    const float segment = 1.0f / n;
    return (target - segment * static_cast<float>(filledSegments - 1)) / segment;
}

// The result is a width: with 20 empty and 220 full, 0.5 gives 120. Values outside 0 to 1 are
// clamped.
float SlidingMaskProgressBar::GetAnchoredPositionInProgress(float value) const {
    return emptyWidth + std::clamp(value, 0.0f, 1.0f) * (fullWidth - emptyWidth);
}

float SlidingMaskProgressBar::MaskWidth() const {
    return progressFill ? progressFill->Rect().width : 0.0f;
}

void SlidingMaskProgressBar::SetMaskWidth(float width) {
    if (!progressFill)
        return;
    engine::Vector2 size = progressFill->SizeDelta();
    // Adjusts by the difference because the size delta equals the width only when the anchors
    // meet. At width 100 with delta -20, asking for 130 makes the delta 10.
    size.x += width - progressFill->Rect().width;
    progressFill->SetSizeDelta(size);
}

engine::Tween SlidingMaskProgressBar::WidthTo(float width, float seconds) {
    engine::Ref<SlidingMaskProgressBar> self(this);
    return engine::Tweens::To([self] { return self ? self->MaskWidth() : 0.0f; },
                              [self](float w) {
                                  if (self)
                                      self->SetMaskWidth(w);
                              },
                              width, engine::Seconds(seconds))
        .SetTarget(*this);
}

void SlidingMaskProgressBar::StartProgress(float targetValue, std::function<void(float)> onUpdate,
                                           float delay, float segmentFillTime,
                                           std::function<void()> onDone) {
    if (segmentFillTime == 0)
        segmentFillTime = defaultSegmentFillTime;
    const float target = std::max(targetValue, minimumFill);

    engine::Sequence sequence = engine::Tweens::Sequence();
    if (delay > 0)
        sequence.SetDelay(engine::Seconds(delay));
    if (target > minimumFill) {
        engine::Ref<SlidingMaskProgressBar> self(this);
        sequence.OnUpdate([self, onUpdate] {
            // The zero check guards the division below.
            if (!self || self->fullWidth == 0)
                return;
            const float fraction = self->MaskWidth() / self->fullWidth;
            if (onUpdate)
                onUpdate(fraction);
            self->currentFill = fraction;
            self->SetMaskWidth(self->GetAnchoredPositionInProgress(self->currentFill));
        });
    }

    float previous = 0;
    int segments = 0;
    for (const auto& [point, action] : actionAtProgressPointList) {
        // Stopping at the first point beyond the target relies on the list being in ascending
        // order.
        if (point > target)
            break;
        if (point == 0) {
            if (action)
                sequence.InsertCallback(engine::Seconds(delay), action);
            previous = 0;
            continue;
        }
        // The step that crosses slowAtPoint is split in two. With points 0.5 and 0.75 and a slow
        // point of 0.6, the bar goes to 0.6 first, then takes slowFillTime to reach 0.75. A
        // slowAtPoint of 0 never matches, since previous starts at 0.
        if (previous < slowAtPoint && slowAtPoint <= point) {
            sequence.Append(WidthTo(GetAnchoredPositionInProgress(slowAtPoint),
                                    segmentFillTime * GetLastSegmentLength(slowAtPoint, segments))
                                .SetEase(engine::Ease::Linear));
            engine::Tween slow = WidthTo(GetAnchoredPositionInProgress(point), slowFillTime)
                                     .SetEase(engine::Ease::Linear);
            if (action)
                slow.OnComplete(action);
            // Points at or below currentFill get no tween, and their actions don't run, but they
            // still count as segments.
            sequence.Append(slow);
        } else if (point > currentFill) {
            engine::Tween segment = WidthTo(GetAnchoredPositionInProgress(point), segmentFillTime)
                                        .SetEase(engine::Ease::Linear);
            if (action)
                segment.OnComplete(action);
            sequence.Append(segment);
        }
        previous = point;
        ++segments;
    }
    // Covers what remains after the last point. If that point equals the target the width stays
    // put, yet the step still takes segmentFillTime before onDone runs.
    sequence.Append(WidthTo(GetAnchoredPositionInProgress(target), segmentFillTime));
    if (onDone)
        sequence.OnComplete(std::move(onDone));
    FillSequence = sequence;
}
