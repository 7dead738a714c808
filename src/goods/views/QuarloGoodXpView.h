#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of experience points, in the default form ("X"). The text is hidden when the
// configuration hides it.
class QuarloGoodXpView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> rewardedXpAmount;
};
