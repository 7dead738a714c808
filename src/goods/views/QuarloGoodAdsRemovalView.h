#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of ads removal: its minutes as a short duration (one second over, so that 60 reads "1h")
// ("AR"). The text is hidden when the configuration hides it.
class QuarloGoodAdsRemovalView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;

    engine::Ref<engine::Text> hoursText;
};
