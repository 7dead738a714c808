#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of gems of either code, written as coins are ("G" and "E"). The text is hidden when the
// configuration hides it.
class QuarloGoodGemsView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    bool IsOfGoodType(std::string_view goodTypeCode) const override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> coinsBalanceText;
};
