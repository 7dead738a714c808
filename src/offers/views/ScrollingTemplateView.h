#pragma once

#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "offers/views/BaseTemplateView.h"

namespace engine {
class ScrollRect;
}

namespace IncrementalOffers {

// Every offer has its own tile on a strip (the container, child k showing
// offer k) inside a scroll view; the strip is moved so that the current
// offer's neighbourhood stands in the viewport: the first and the last child
// are never aligned themselves. A move to a middle step ends with a sideways
// bump of punchStrength.
class ScrollingTemplateView : public BaseTemplateView {
public:
    float punchStrength = 2.5f;
    float scrollingDuration = 1.0f;
    engine::Ref<engine::ScrollRect> scrollView;

    void InitializeAtChildIndex(int32_t currentStep) override;
    engine::Task<void> AnimateMoveToNextOffer(int32_t newStep) override;
    engine::Task<void> AnimateResetView() override;

    // The container's local position that aligns child childIndex (1 for 0,
    // and the last but one for the last).
    engine::Vector2 GetNewScrollPosition(int32_t childIndex);
    engine::Sequence ScrollWithBump(engine::Vector2 target);
    engine::Tween ScrollWithoutBump(engine::Vector2 target);
    // Locks the views from the last down to the first, an even share of
    // scrollingDuration apart.
    engine::Task<void> AnimateResetAllOfferViews();
};

}  // namespace IncrementalOffers
