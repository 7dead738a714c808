#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

// The moves of an offer strip inside a scroll view, shared by the
// incremental and the endless scrolling templates: the strip (container,
// child k showing offer k) is placed so that a step's neighbourhood stands in
// the viewport; the first and the last child are never aligned themselves.
// A null container gives the origin and empty tweens.
class OfferStripScroller {
public:
    OfferStripScroller() = delete;

    // The container's local position that aligns child childIndex (1 for 0,
    // the last but one for the last); the layout is rebuilt first so that
    // the children's positions are current. The origin for an index that
    // names no child.
    static engine::Vector2 GetNewScrollPosition(engine::RectTransform* container,
                                                const engine::ScrollRect* scrollView,
                                                int32_t childIndex);
    // A move to target over 85% of duration, then a sideways punch of
    // punchStrength (against the move's direction) over the rest.
    static engine::Sequence ScrollWithBump(engine::RectTransform* container, engine::Vector2 target,
                                           float duration, float punchStrength);
    static engine::Tween ScrollWithoutBump(engine::RectTransform* container, engine::Vector2 target,
                                           float duration);
    // Whether a move to newStep bumps: a middle step (2 up to the last but
    // one child).
    static bool MoveBumps(const engine::RectTransform* container, int32_t newStep);
    // The move to newStep (bumped or plain), already running.
    static engine::Tween MoveToStep(engine::RectTransform* container,
                                    const engine::ScrollRect* scrollView, int32_t newStep,
                                    float duration, float punchStrength);
};
