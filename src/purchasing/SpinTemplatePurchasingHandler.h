#pragma once

#include "purchasing/DefaultQuarloPurchasingHandler.h"

// The purchase presentation of an open spin offer: the wheel, not the
// default success popup, shows a purchase made now, so the handler only
// closes the loading overlay and answers that it handled it. A purchase
// the store delivers again from an earlier run is left to the default
// handling (false). Begin and failure are the default handler's.
class SpinTemplatePurchasingHandler : public DefaultQuarloPurchasingHandler {
public:
    using DefaultQuarloPurchasingHandler::DefaultQuarloPurchasingHandler;

    engine::Task<bool> OnPurchaseSuccess(SuccessfulPurchasePackageData data) override;
};
