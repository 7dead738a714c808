#pragma once

#include "engine/core/Component.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "purchasing/PurchaseFailure.h"

class QuarloPurchasingController;

// The content of a failed-purchase popup: shows why a purchase failed and
// offers the ways on. Sits on the popup template's content.
class PurchaseFailedPopupBase : public engine::Component {
public:
    // Fills the popup for failReason; lastAttempt offers no new attempt.
    // The controller and the popup outlive the call; the popup is not owned.
    virtual void UpdateView(QuarloPurchasingController* purchasingController,
                            PurchaseFailure failReason, IQuarloPopupRef* popupRef,
                            bool lastAttempt) = 0;
    virtual void ButtonOkayPressed() = 0;
    virtual void ButtonTryAgainPressed() = 0;
    virtual void ButtonClosePressed() = 0;
};
