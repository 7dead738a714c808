#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
class BattlePassModel;
class BattlePassTimerPanelView;

// The pass's own premium offer, shown when no in-app offer is set up: the
// price of the product of its order as the store shows it, the time left,
// and the goods of the tier it sells. Buy starts the purchase of that order;
// close closes it through the controller. Main thread only.
class BattlePassDefaultPurchasePopup : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::RectTransform> _goodsHolder;
    int32_t _orderId = 2;  // 1-based: the product and tier it sells
    engine::Ref<engine::Text> _purchaseButtonText;
    engine::Ref<BattlePassTimerPanelView> _timerView;
    // Bound when the popup is enabled.
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<engine::Button> _closeButton;

    // The price, the timer and the tier's goods.
    void InitPurchaseScreen();
    void OnPurchaseClicked();
    void OnCloseClick();

protected:
    // InitPurchaseScreen, at the first frame.
    void Start() override;
    void Enabled() override;
    void Disabled() override;

private:
    void ShowProductPrice();
    void PopulateGoodsForPurchaseScreen();

    BattlePassModel* _battlePassModel = nullptr;
};
