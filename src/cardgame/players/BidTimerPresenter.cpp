/*
 * Passes the countdown's times straight to the view, if there is one.
 */
#include "cardgame/players/BidTimerPresenter.h"

void BidTimerPresenter::SetupBidView(int32_t bidTime, int32_t remainingTime) {
    if (BidTimerView* view = View.Get())
        view->SetupBidView(bidTime, remainingTime);
}
