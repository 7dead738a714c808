#pragma once

#include "goods/views/QuarloGenericGoodView.h"

// A generic view of a currency: without the icon the quantity takes
// hiddenIconFormatting instead of the template's form.
class QuarloGenericCurrencyGoodView : public QuarloGenericGoodView {
public:
    void SetText(bool hideText, int64_t quantity, GoodTextFormatting formatting) override;

    GoodTextFormatting hiddenIconFormatting = GoodTextFormatting::DefaultAbbreviation;
};
