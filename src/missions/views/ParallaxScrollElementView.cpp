/*
 * Places a decoration from its scroll view's content offset. Start subscribes through
 * SetScrollRect, which also records the start position, and each scroll event computes the place
 * afresh from that start, so rounding errors do not build up. Created has to run first, because
 * SetScrollRect reads the rect it stores.
 */
#include "missions/views/ParallaxScrollElementView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

// The remainder keeps the sign of the offset; a distance of 0 keeps still.
float Wrap(float offset, float distance) {
    // std::fmod by 0 gives NaN, so that distance is caught first; fmod(-2500, 1080) is -340.
    return distance == 0.0f ? 0.0f : std::fmod(offset, distance);
}

}  // namespace

void ParallaxScrollElementView::Created() {
    layoutRect = GameObject().RectTransformOrNull();
}

void ParallaxScrollElementView::Start() {
    SetScrollRect(referenceScrollRect.Get());
}

void ParallaxScrollElementView::Destroyed() {
    if (engine::ScrollRect* current = referenceScrollRect.Get())
        current->OnValueChanged().RemoveListener(this, &ParallaxScrollElementView::OnScroll);
}

void ParallaxScrollElementView::SetScrollRect(engine::ScrollRect* scrollRect) {
    // Start passes the reference already held, so removing first keeps a repeated call from
    // subscribing twice.
    if (engine::ScrollRect* current = referenceScrollRect.Get())
        current->OnValueChanged().RemoveListener(this, &ParallaxScrollElementView::OnScroll);
    referenceScrollRect = scrollRect;
    if (scrollRect == nullptr)
        return;
    scrollRect->OnValueChanged().AddListener(this, &ParallaxScrollElementView::OnScroll);
    // Offsets count from the content's anchored zero, not from where it stands now.
    referenceTargetStartPosition = {0, 0};
    if (engine::RectTransform* own = layoutRect.Get())
        referenceSelfStartPosition = own->AnchoredPosition();
}

engine::Vector2 ParallaxScrollElementView::OffsetFor(engine::Vector2 contentOffset) const {
    // Wrapping comes before scaling: with distance 1080 and modifier 0.5, an offset of 2500 wraps
    // to 340 and moves the element by 170.
    if (loop)
        return engine::Vector2(Wrap(contentOffset.x, positionDiffUntilLoop.x),
                               Wrap(contentOffset.y, positionDiffUntilLoop.y)) *
               modifier;
    return contentOffset * modifier;
}

void ParallaxScrollElementView::OnScroll(engine::Vector2 /*value*/) {
    const engine::ScrollRect* reference = referenceScrollRect.Get();
    engine::RectTransform* own = layoutRect.Get();
    if (reference == nullptr || own == nullptr || reference->Content() == nullptr)
        return;
    const engine::Vector2 moved =
        reference->Content()->AnchoredPosition() - referenceTargetStartPosition;
    own->SetAnchoredPosition(referenceSelfStartPosition + OffsetFor(moved));
}
