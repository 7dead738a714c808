/*
 * Overrides only the success step: a recovery is declined, while a fresh purchase starts
 * OnPurchaseCanceled without waiting and is taken.
 */
#include "purchasing/SpinTemplatePurchasingHandler.h"

#include "engine/tasks/Forget.h"
#include "purchasing/SuccessfulPurchasePackageData.h"

engine::Task<bool> SpinTemplatePurchasingHandler::OnPurchaseSuccess(
    SuccessfulPurchasePackageData data) {
    if (data.IsRecovery)
        co_return false;
    engine::Forget(OnPurchaseCanceled(), "SpinTemplatePurchasingHandler.OnPurchaseCanceled");
    co_return true;
}
