#pragma once

#include "offers/views/BaseTemplateView.h"

namespace IncrementalOffers {

// Every offer of the ladder has its own tile and all are visible: claimed
// tiles keep their claimed look until a new cycle locks them all again, for
// resetAnimDuration seconds.
class CheckmarksTemplateView : public BaseTemplateView {
public:
    float resetAnimDuration = 0;

    void InitializeAtChildIndex(int32_t currentStep) override;
    engine::Task<void> AnimateMoveToNextOffer(int32_t newStep) override;
    engine::Task<void> AnimateResetView() override;
};

}  // namespace IncrementalOffers
