#pragma once

#include <optional>
#include <string>

#include "platform/contract/QuarloPopupAddMode.h"
#include "purchasing/PurchaseTrackingData.h"

// The purchase under way: the package, the invoice the server made for it
// (none until then, or restored from a recovery record), how its result
// popup is added, and what led to it.
struct PurchaseDataModel {
    std::optional<std::string> InvoiceId;
    std::string PackageId;
    std::optional<QuarloPopupAddMode> PopupAddMode;
    ::PurchaseTrackingData PurchaseTrackingData;

    PurchaseDataModel() = default;
    PurchaseDataModel(std::string packageId, ::PurchaseTrackingData trackingData,
                      std::optional<QuarloPopupAddMode> addMode)
        : PackageId(std::move(packageId)),
          PopupAddMode(addMode),
          PurchaseTrackingData(std::move(trackingData)) {}
};
