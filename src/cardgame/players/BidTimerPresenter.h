/*
 * Ties the countdown view to a model without data: the times go directly to the view, so a model
 * change has nothing to refresh.
 */
#pragma once

#include <cstdint>

#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/players/BidTimerModel.h"
#include "cardgame/players/BidTimerView.h"

// Drives the opponent's bid countdown.
class BidTimerPresenter : public AbstractPresenter<BidTimerModel, BidTimerView> {
public:
    // The view's SetupBidView.
    void SetupBidView(int32_t bidTime, int32_t remainingTime);

protected:
    void InitModel() override { Model = std::make_shared<BidTimerModel>(); }
    void UpdateViewOnModelChanged() override {}
};
