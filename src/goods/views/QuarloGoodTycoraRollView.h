#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of Tycora rolls, in the x form ("MR"). The text is hidden when the
// configuration hides it.
class QuarloGoodTycoraRollView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> balanceText;
};
