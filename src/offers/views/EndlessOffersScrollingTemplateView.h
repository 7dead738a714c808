#pragma once

#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "offers/views/EndlessOffersBaseTemplateView.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace EndlessOffers {

// Every offer has its own tile on a strip (_offerViewsContainer, child k
// showing offer k) inside a scroll view; the strip is placed so that the
// active offer's neighbourhood stands in the viewport, and a redemption
// moves it to the next offer, with a sideways bump for a middle step. It
// plays the base flow (no progress bar).
class ScrollingTemplateView : public BaseTemplateView {
public:
    float _punchStrength = 2.5f;
    float _scrollingDuration = 1.0f;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::RectTransform> _offerViewsContainer;

    void Initialize() override;
    // The strip at the active offer at once (left alone without one).
    virtual void InitializeAtChildIndex();
    // No move when no offer is active after the redemption.
    engine::Task<void> AnimateMoveToNextOffer(int32_t newStep) override;

    engine::Vector2 GetNewScrollPosition(int32_t childIndex);
    engine::Sequence ScrollWithBump(engine::Vector2 target);
    engine::Tween ScrollWithoutBump(engine::Vector2 target);
};

}  // namespace EndlessOffers
