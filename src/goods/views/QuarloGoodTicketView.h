#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of tickets: the x form, shown only for more than one ("T"). The text is hidden when the
// configuration hides it.
class QuarloGoodTicketView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> quantityText;
};
