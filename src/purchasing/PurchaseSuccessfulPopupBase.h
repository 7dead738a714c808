#pragma once

#include "engine/core/Component.h"
#include "goods/QuarloGoodsList.h"
#include "platform/contract/IQuarloPopupRef.h"

// The content of a successful-purchase popup: shows the goods a purchase
// brought. The purchase was credited when it completed, so a view only
// presents: no way of ending it changes a balance.
class PurchaseSuccessfulPopupBase : public engine::Component {
public:
    // The popup is not owned; it is read as null once it is gone.
    virtual void UpdateView(IQuarloPopupRef* popupRef, const QuarloGoodsList& goodsList,
                            bool isRecovery) = 0;
    virtual void OnButtonPress() = 0;
};
