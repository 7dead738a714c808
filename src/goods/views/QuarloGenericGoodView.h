#pragma once

#include <cstdint>

#include "goods/views/GoodTextFormatting.h"
#include "goods/views/QuarloGoodView.h"

// A view for any kind: the icon as its template lays it out, and the
// quantity in the form its template names (textFormatting).
class QuarloGenericGoodView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;
    // Shows the quantity in that form unless hideText.
    virtual void SetText(bool hideText, int64_t quantity, GoodTextFormatting formatting);

    GoodTextFormatting textFormatting = GoodTextFormatting::XQuantity;
    engine::Ref<engine::Text> _quantityText;
};
