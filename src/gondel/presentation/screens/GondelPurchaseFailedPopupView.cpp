/*
 * Lets the base fill the popup, then picks one of two containers by the failure reason.
 */
#include "gondel/presentation/screens/GondelPurchaseFailedPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace {

// An unset container is skipped, so a template may lack either look.
void Show(const engine::Ref<engine::RectTransform>& container, bool shown) {
    if (engine::RectTransform* rect = container.Get())
        rect->GameObject().SetActive(shown);
}

}  // namespace

void GondelPurchaseFailedPopupView::UpdateView(QuarloPurchasingController* purchasingController,
                                               PurchaseFailure failReason,
                                               IQuarloPopupRef* popupRef, bool lastAttempt) {
    QuarloPurchaseFailedPopupView::UpdateView(purchasingController, failReason, popupRef,
                                              lastAttempt);
    // UserCancelled alone selects the cancelled look. Both containers are set on each update, so a
    // reused popup does not keep the look of an earlier failure.
    const bool cancelled = failReason == PurchaseFailure::UserCancelled;
    Show(purchaseFailedContainer, !cancelled);
    Show(purchaseCancelledContainer, cancelled);
}
