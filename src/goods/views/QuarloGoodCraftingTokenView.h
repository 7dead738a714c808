#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of crafting tokens, written as coins are ("CK"). The text is hidden when the
// configuration hides it.
class QuarloGoodCraftingTokenView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> craftingTokenBalanceText;
};
