#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}
class QuarloGoodsListView;

// The thanks after a pass purchase, listing the goods the purchase brought.
// It only shows them: the purchase was credited once when it completed, so
// nothing here hands goods to the host again. Tap to continue tells the pass
// popup to refresh and closes the screen through the controller. Main
// thread only.
class BattlePassPurchaseSuccessScreen : public engine::Component {
public:
    // Template fields.
    engine::Ref<QuarloGoodsListView> _goodsListContainer;
    // Bound when the screen is enabled.
    engine::Ref<engine::Button> _continueButton;

    void TapToContinueClicked();

protected:
    // The goods, at the first frame.
    void Start() override;
    void Enabled() override;
    void Disabled() override;
};
