/*
 * Supplies the move and reset steps for a template whose tiles stay in place: a move finishes at
 * once, and a reset starts the locked transition on every tile together, then waits a set time.
 */
#include "offers/views/CheckmarksTemplateView.h"

#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "offers/views/OfferView.h"

namespace IncrementalOffers {

void CheckmarksTemplateView::InitializeAtChildIndex(int32_t) {}

engine::Task<void> CheckmarksTemplateView::AnimateMoveToNextOffer(int32_t) {
    co_return;
}

engine::Task<void> CheckmarksTemplateView::AnimateResetView() {
    for (const engine::Ref<OfferView>& view : offerViewsArray)
        if (view.Get() != nullptr)
            engine::Forget(view->TriggerAnimation(Offer::OfferState::Locked),
                           "OfferView.TriggerAnimation");
    // The wait follows the clock, not the tiles: 1.5 seconds gives 1500 ms, even if a transition
    // runs longer.
    auto waiting =
        engine::Delay(engine::Milliseconds(static_cast<int64_t>(resetAnimDuration * 1000)));
    co_await waiting;
}

}  // namespace IncrementalOffers
