/*
 * Works out where a strip has to stand to bring a step into view and builds the tween that takes
 * it there. MoveToStep joins the parts: it gets the target from GetNewScrollPosition, then lets
 * MoveBumps choose between the punched and the plain move.
 */
#include "offers/views/OfferStripScroller.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"

engine::Vector2 OfferStripScroller::GetNewScrollPosition(engine::RectTransform* container,
                                                         const engine::ScrollRect* scrollView,
                                                         int32_t childIndex) {
    if (container == nullptr)
        return {};
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    const int32_t count = container->ChildCount();
    // The end children are replaced by their inner neighbours: with 5 children, 0 becomes 1, 4
    // becomes 3 and 2 stays. With 2 children both indices end at 0, as the second test also
    // catches the 1 made from 0. A single child leaves k at 1, which the range check below turns
    // into the origin.
    int32_t k = childIndex == 0 ? 1 : childIndex;
    if (k == count - 1)
        k = count - 2;
    if (k < 0 || k >= count)
        return {};
    engine::Vector3 viewport;
    if (scrollView != nullptr && scrollView->Viewport() != nullptr)
        viewport = scrollView->Viewport()->LocalPosition();
    const engine::Vector3 child = container->GetChild(k)->LocalPosition();
    // Negated because the strip moves opposite to the child it reveals: viewport x 100 and child x
    // 300 give -400.
    return {-(viewport.x + child.x), -(viewport.y + child.y)};
}

engine::Sequence OfferStripScroller::ScrollWithBump(engine::RectTransform* container,
                                                    engine::Vector2 target, float duration,
                                                    float punchStrength) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (container == nullptr)
        return sequence;
    // Compared before the move is built, while the container still stands at its start: going from
    // x 0 to -400 with strength 20 punches by -20.
    const float punch = target.x < container->LocalPosition().x ? -punchStrength : punchStrength;
    sequence.Append(engine::Tweens::LocalMove(*container, {target.x, target.y, 0},
                                              engine::Seconds(duration * 0.85)));
    sequence.Append(engine::Tweens::PunchPosition(*container, {punch, 0, 0},
                                                  engine::Seconds(duration * 0.15),
                                                  /*vibrato=*/3, /*elasticity=*/0));
    return sequence;
}

engine::Tween OfferStripScroller::ScrollWithoutBump(engine::RectTransform* container,
                                                    engine::Vector2 target, float duration) {
    if (container == nullptr)
        return {};
    return engine::Tweens::LocalMove(*container, {target.x, target.y, 0},
                                     engine::Seconds(duration));
}

bool OfferStripScroller::MoveBumps(const engine::RectTransform* container, int32_t newStep) {
    const int32_t count = container == nullptr ? 0 : container->ChildCount();
    // With 6 children steps 2, 3 and 4 bump; with 3 or fewer, or a null container, none does.
    return 2 <= newStep && newStep < count - 1;
}

engine::Tween OfferStripScroller::MoveToStep(engine::RectTransform* container,
                                             const engine::ScrollRect* scrollView, int32_t newStep,
                                             float duration, float punchStrength) {
    // An index that names no child still yields a move, a plain one to the origin.
    const engine::Vector2 target = GetNewScrollPosition(container, scrollView, newStep);
    if (MoveBumps(container, newStep))
        return ScrollWithBump(container, target, duration, punchStrength);
    return ScrollWithoutBump(container, target, duration);
}
