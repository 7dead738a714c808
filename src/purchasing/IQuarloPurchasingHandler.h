#pragma once

#include "engine/tasks/Task.h"
#include "purchasing/PurchaseFailure.h"
#include "purchasing/SuccessfulPurchasePackageData.h"

// A feature's own presentation of a purchase: asked, in registration order,
// before the default one. Each operation answers whether it took the event;
// the first true ends the walk. Registered through the purchasing
// controller's AddVisualizationHandler while the feature's view is open.
class IQuarloPurchasingHandler {
public:
    virtual ~IQuarloPurchasingHandler() = default;

    virtual engine::Task<bool> OnPurchaseBegins() = 0;
    virtual engine::Task<bool> OnPurchaseSuccess(
        SuccessfulPurchasePackageData successfulPurchasePackageData) = 0;
    virtual engine::Task<bool> OnPurchaseFailed(PurchaseFailure failReason) = 0;

protected:
    IQuarloPurchasingHandler() = default;
};
