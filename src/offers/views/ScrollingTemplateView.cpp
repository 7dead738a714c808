/*
 * Moves a strip of offer tiles so that the current step stands in view, either at once on start or
 * with a tween on a redemption. OfferStripScroller works out the positions and builds the tweens;
 * the methods here pass it the container, scroll view and timings. A reset scrolls back to the
 * start, locks the tiles from last to first and then opens tile 0.
 */
#include "offers/views/ScrollingTemplateView.h"

#include <cstdint>

#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "offers/views/OfferStripScroller.h"
#include "offers/views/OfferView.h"

namespace IncrementalOffers {

engine::Vector2 ScrollingTemplateView::GetNewScrollPosition(int32_t childIndex) {
    return OfferStripScroller::GetNewScrollPosition(offerViewsContainer.Get(), scrollView.Get(),
                                                    childIndex);
}

void ScrollingTemplateView::InitializeAtChildIndex(int32_t currentStep) {
    const engine::Vector2 position = GetNewScrollPosition(currentStep);
    if (engine::RectTransform* container = offerViewsContainer.Get())
        container->SetLocalPosition({position.x, position.y, 0});
}

engine::Sequence ScrollingTemplateView::ScrollWithBump(engine::Vector2 target) {
    return OfferStripScroller::ScrollWithBump(offerViewsContainer.Get(), target, scrollingDuration,
                                              punchStrength);
}

engine::Tween ScrollingTemplateView::ScrollWithoutBump(engine::Vector2 target) {
    return OfferStripScroller::ScrollWithoutBump(offerViewsContainer.Get(), target,
                                                 scrollingDuration);
}

engine::Task<void> ScrollingTemplateView::AnimateMoveToNextOffer(int32_t newStep) {
    engine::Tween moving = OfferStripScroller::MoveToStep(
        offerViewsContainer.Get(), scrollView.Get(), newStep, scrollingDuration, punchStrength);
    auto done = moving.Completion();
    co_await done;
}

engine::Task<void> ScrollingTemplateView::AnimateResetView() {
    engine::Ref<ScrollingTemplateView> self(this);
    engine::Tween scrolling = ScrollWithBump(GetNewScrollPosition(0));
    auto locking = AnimateResetAllOfferViews();
    auto scrolled = scrolling.Completion();
    co_await scrolled;
    co_await locking;
    if (self.Get() == nullptr)
        co_return;
    // Tile 0 is the last to be locked, so it is opened after both waits; opened earlier, it would
    // be locked again by the loop.
    if (OfferView* first = ViewAt(0)) {
        auto opening = first->TriggerAnimation(Offer::OfferState::Awaiting);
        co_await opening;
    }
}

engine::Task<void> ScrollingTemplateView::AnimateResetAllOfferViews() {
    if (offerViewsArray.empty())
        co_return;
    // The empty check above prevents a division by zero. One second over 4 tiles gives 250 ms, and
    // over 3 tiles 333 ms, the fraction being cut off.
    const auto interval = engine::Milliseconds(static_cast<int64_t>(
        scrollingDuration / static_cast<float>(offerViewsArray.size()) * 1000));
    engine::Ref<ScrollingTemplateView> self(this);
    // The index is unsigned, so it is tested before it is decremented: 3 tiles give 2, 1, 0 and
    // the loop ends without wrapping.
    for (std::size_t i = offerViewsArray.size(); i-- > 0;) {
        if (self.Get() == nullptr)
            co_return;
        if (OfferView* view = offerViewsArray[i].Get())
            engine::Forget(view->TriggerAnimation(Offer::OfferState::Locked),
                           "OfferView.TriggerAnimation");
        auto waiting = engine::Delay(interval);
        co_await waiting;
    }
}

}  // namespace IncrementalOffers
