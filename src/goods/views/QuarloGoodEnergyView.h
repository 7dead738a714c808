#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of energy, written as coins are ("EG"). The text is hidden when the
// configuration hides it.
class QuarloGoodEnergyView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> rewardedEnergyAmount;
};
