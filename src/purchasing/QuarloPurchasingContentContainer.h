#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "platform/contract/QuarloContentContainerBase.h"

// The purchase result popups of the purchasing module: the templates of the
// failed-purchase popup, the successful-purchase popup and the popup that
// stands in for the store's own purchase sheet. A data asset stored under
// "QuarloPurchasingContentContainer":
//   { "format": "gondel-data/1", "type": "QuarloPurchasingContentContainer",
//     "fields": { "purchaseFailedPopup": {"key": "..."},
//                 "purchaseSuccessfulPopup": {"key": "..."},
//                 "storePurchaseSimulationPopup": {"key": "..."} } }
// Read-only once loaded.
class QuarloPurchasingContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "QuarloPurchasingContentContainer";

    const engine::AssetRef<engine::Template>& PurchaseFailedPopup() const {
        return purchaseFailedPopup;
    }
    const engine::AssetRef<engine::Template>& PurchaseSuccessfulPopup() const {
        return purchaseSuccessfulPopup;
    }
    const engine::AssetRef<engine::Template>& StorePurchaseSimulationPopup() const {
        return storePurchaseSimulationPopup;
    }

    engine::AssetRef<engine::Template> purchaseFailedPopup;
    engine::AssetRef<engine::Template> purchaseSuccessfulPopup;
    engine::AssetRef<engine::Template> storePurchaseSimulationPopup;
};
