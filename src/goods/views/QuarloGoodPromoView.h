#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of promo goods: the x form beside the icon, the default form without it ("PG"). The text
// is hidden when the configuration hides it.
class QuarloGoodPromoView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;

    engine::Ref<engine::Text> _balanceText;
};
