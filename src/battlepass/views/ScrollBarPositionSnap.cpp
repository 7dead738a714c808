/*
 * Turns a row index into a content offset and brings the scroll view there. SnapToElement works
 * out the offset and hands it to Snap, which either tweens the content or sets the normalised
 * position at once. m_scroll holds the current tween, so a new snap or the component's destruction
 * can kill it.
 */
#include "battlepass/views/ScrollBarPositionSnap.h"

#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"

engine::Task<void> ScrollBarPositionSnap::SnapToElement(int64_t element, float totalSnapDuration,
                                                        bool shouldAnimate, bool ignoreOffset,
                                                        bool shouldDelayBeforeAnimation) {
    if (!elementsParent || elementsParent->ChildCount() == 0)
        return engine::CompletedTask();
    engine::RectTransform* first = elementsParent->GetChild(0)->GameObject().RectTransformOrNull();
    if (first == nullptr)
        return engine::CompletedTask();
    // The first row stands for the rest: with a height of 100 and an offset of 20, element 3 gives
    // a target y of 320.
    const float rowHeight = first->Rect().height;
    // This overwrites the field itself, so later calls that do not ignore the offset also add 0.
    if (ignoreOffset)
        offset = 0;
    const engine::Vector2 target{0, offset + rowHeight * static_cast<float>(element)};
    return Run(&ScrollBarPositionSnap::Snap, this, target, totalSnapDuration, shouldAnimate,
               shouldDelayBeforeAnimation);
}

engine::Task<void> ScrollBarPositionSnap::Snap(engine::Vector2 target, float duration, bool animate,
                                               bool delay) {
    // Vertical dragging stays off until the end of the coroutine, so the player does not pull
    // against the tween.
    if (scrollRect)
        scrollRect->SetVertical(false);
    if (animate) {
        if (delay) {
            auto wait = engine::Delay(engine::Seconds(delayBeforeAnimation));
            co_await wait;
        }
        if (scrollRectContent) {
            // Ends the tween of an earlier snap first, or two tweens would drive the same content.
            m_scroll.Kill();
            m_scroll =
                engine::Tweens::AnchorPos(*scrollRectContent, target, engine::Seconds(duration));
            m_scroll.SetEaseWhenKeyed(scrollAnimationEase).SetTarget(*this);
            auto done = m_scroll.Completion();
            co_await done;
        }
    } else {
        SetScrollRectVerticalPosImmediate(target);
    }
    if (scrollRect)
        scrollRect->SetVertical(true);
}

void ScrollBarPositionSnap::SnapImmediately(int64_t element, bool ignoreOffset) {
    // The delay flag has no effect here, because Snap reads it only when animating.
    engine::Forget(SnapToElement(element, 0, false, ignoreOffset, true),
                   "ScrollBarPositionSnap.SnapToElement");
}

void ScrollBarPositionSnap::SetScrollRectVerticalPosImmediate(engine::Vector2 target) {
    if (target.y <= 0 || !scrollRect || !scrollRectContent || !_selfRectTransform)
        return;
    // A content not taller than the view has nothing to scroll: the ratio
    // would divide by zero or turn negative.
    const float hidden = scrollRectContent->SizeDelta().y - _selfRectTransform->SizeDelta().y;
    if (hidden <= 0)
        return;
    // The position runs from 1 at the top to 0 at the bottom, hence 1 - r. Content of 1000 in a
    // view of 600 hides 400, so a target of 100 gives r = 0.25 and position 0.75.
    const float r = target.y / hidden;
    if (r <= 0)
        return;
    scrollRect->SetVerticalNormalizedPosition(1 - r);
}

void ScrollBarPositionSnap::Destroyed() {
    m_scroll.Kill();
}
