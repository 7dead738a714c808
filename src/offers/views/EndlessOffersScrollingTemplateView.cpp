/*
 * Places and moves the strip of tiles by handing its container, scroll view and tuning values to
 * OfferStripScroller. Initialize jumps straight to the active offer, and AnimateMoveToNextOffer
 * later makes the same kind of move as a tween. Both leave the strip alone when no offer is
 * active.
 */
#include "offers/views/EndlessOffersScrollingTemplateView.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "offers/EndlessOffersModel.h"
#include "offers/views/OfferStripScroller.h"

namespace EndlessOffers {

void ScrollingTemplateView::Initialize() {
    BaseTemplateView::Initialize();
    InitializeAtChildIndex();
}

void ScrollingTemplateView::InitializeAtChildIndex() {
    engine::RectTransform* container = _offerViewsContainer.Get();
    // Without an active offer the strip stays where the template put it.
    if (container == nullptr || !_endlessOffersModel ||
        _endlessOffersModel->CurrentOfferStep() == EndlessOffersModel::NO_ACTIVE_OFFERS)
        return;
    // The current step serves directly as the child index, so step 3 brings the strip to child 3.
    const engine::Vector2 position = GetNewScrollPosition(_endlessOffersModel->CurrentOfferStep());
    // The position is assigned outright, without a tween, and the local depth becomes 0.
    container->SetLocalPosition({position.x, position.y, 0});
}

engine::Vector2 ScrollingTemplateView::GetNewScrollPosition(int32_t childIndex) {
    return OfferStripScroller::GetNewScrollPosition(_offerViewsContainer.Get(), _scrollView.Get(),
                                                    childIndex);
}

engine::Sequence ScrollingTemplateView::ScrollWithBump(engine::Vector2 target) {
    return OfferStripScroller::ScrollWithBump(_offerViewsContainer.Get(), target,
                                              _scrollingDuration, _punchStrength);
}

engine::Tween ScrollingTemplateView::ScrollWithoutBump(engine::Vector2 target) {
    return OfferStripScroller::ScrollWithoutBump(_offerViewsContainer.Get(), target,
                                                 _scrollingDuration);
}

engine::Task<void> ScrollingTemplateView::AnimateMoveToNextOffer(int32_t newStep) {
    // The marker for no active offer is not a child index, so it must be filtered out before the
    // scroller sees it.
    if (newStep == EndlessOffersModel::NO_ACTIVE_OFFERS)
        co_return;
    engine::Tween moving = OfferStripScroller::MoveToStep(
        _offerViewsContainer.Get(), _scrollView.Get(), newStep, _scrollingDuration, _punchStrength);
    // The step ends only when the tween does, so a flow that awaits it continues with the strip at
    // rest.
    auto done = moving.Completion();
    co_await done;
}

}  // namespace EndlessOffers
