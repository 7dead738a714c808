#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "purchasing/PurchaseSuccessfulPopupBase.h"

// The successful-purchase popup: the purchase's goods under goodsParent
// (shown by the host at location "PurchaseSuccess") and, for a restored
// purchase, the title "Purchase restored!". Its button closes it.
class PurchaseSuccessfulPopup : public PurchaseSuccessfulPopupBase {
public:
    static constexpr const char* GOODS_LOCATION = "PurchaseSuccess";
    static constexpr const char* RESTORED_TITLE = "Purchase restored!";

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Transform> goodsParent;
    engine::Ref<engine::Text> title;

    void UpdateView(IQuarloPopupRef* popupRef, const QuarloGoodsList& goodsList,
                    bool isRecovery) override;
    // Makes the button not interactable and closes the popup.
    void OnButtonPress() override;
    virtual void HandleRecovery(bool isRecovery);

    const QuarloGoodsList& GoodsList() const { return goodsList; }

private:
    QuarloGoodsList goodsList;
    engine::Ref<IQuarloPopupRef> popupRef;
    bool m_bound = false;
};
