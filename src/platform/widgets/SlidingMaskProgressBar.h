#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

// A progress bar whose fill is the width of a mask rectangle (progressFill):
// emptyWidth at 0, fullWidth at 1. StartProgress fills it segment by
// segment up to a target, firing the action of each progress point passed
// on the way, optionally slowing down before slowAtPoint. Each StartProgress
// builds a new sequence and leaves the previous one running (callers kill
// FillSequence when they restart).
class SlidingMaskProgressBar : public engine::Component {
public:
    using ProgressPointAction = std::pair<float, std::function<void()>>;

    // The points, in order; their count is also the number of segments.
    std::vector<ProgressPointAction> actionAtProgressPointList;
    float minimumFill = 0.05f;
    engine::Ref<engine::RectTransform> progressFill;
    float slowFillTime = 0.75f;
    float defaultSegmentFillTime = 1.1f;
    // The fill as a fraction of the full width, updated while filling.
    float currentFill = 0;
    float emptyWidth = 0;
    float fullWidth = 0;
    float slowAtPoint = -1;
    engine::Sequence FillSequence;

    // Stores fullWidth and slowAtPoint, shows initialValue, and replaces the
    // points when some are given.
    void Setup(float fullWidth, float initialValue = 0,
               std::vector<ProgressPointAction> actionsAtProgressPoints = {},
               float slowAtPoint = -1);
    // Fills to targetValue (at least minimumFill) after delay seconds, each
    // segment taking segmentFillTime (0: defaultSegmentFillTime). onUpdate
    // hears the fill fraction every frame; onDone runs at the end.
    void StartProgress(float targetValue, std::function<void(float)> onUpdate = {}, float delay = 0,
                       float segmentFillTime = 0, std::function<void()> onDone = {});
    // Forgets the points and shows the empty width.
    void Reset();
    // The part of one segment that lies before target, when `filledSegments`
    // segments are filled (0 without points).
    float GetLastSegmentLength(float target, int filledSegments) const;
    // The mask width for progress value (clamped to 0..1).
    float GetAnchoredPositionInProgress(float value) const;

    // The mask's width now.
    float MaskWidth() const;

private:
    void SetMaskWidth(float width);
    engine::Tween WidthTo(float width, float seconds);
};
