#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of genie tokens, in the default form ("GT"). The text is hidden when the
// configuration hides it.
class QuarloGoodGenieTokenView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> _rewardedGenieTokenAmount;
};
