#pragma once

#include "engine/core/Ref.h"
#include "platform/popups/QuarloPurchaseFailedPopupView.h"

namespace engine {
class RectTransform;
}  // namespace engine

// The game's failed-purchase popup: the platform's texts and buttons, with
// one of two looks: the cancelled one for a purchase the player cancelled,
// the failed one for every other reason. Main thread only.
class GondelPurchaseFailedPopupView : public QuarloPurchaseFailedPopupView {
public:
    // Set in the template.
    engine::Ref<engine::RectTransform> purchaseFailedContainer;
    engine::Ref<engine::RectTransform> purchaseCancelledContainer;

    // The base's view, then the container of failReason shown and the other
    // one hidden.
    void UpdateView(QuarloPurchasingController* purchasingController, PurchaseFailure failReason,
                    IQuarloPopupRef* popupRef, bool lastAttempt) override;
};
