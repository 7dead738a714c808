#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of coins: the plain number beside the icon, the default form (with separators) without
// it ("C"). The text is hidden when the configuration hides it.
class QuarloGoodCoinsView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> coinsBalanceText;
};
