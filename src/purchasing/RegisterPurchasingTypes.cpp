/*
 * Registers the purchasing content container as a data kind and binds three popup field names to
 * its members; the strings are the names used in data.
 */
#include "purchasing/RegisterPurchasingTypes.h"

#include "engine/data/Types.h"
#include "purchasing/QuarloPurchasingContentContainer.h"

void RegisterPurchasingTypes(engine::Types& types) {
    using Container = QuarloPurchasingContentContainer;
    QuarloContentContainerBase::RegisterKind<Container>(types)
        .Field("purchaseFailedPopup", &Container::purchaseFailedPopup)
        .Field("purchaseSuccessfulPopup", &Container::purchaseSuccessfulPopup)
        .Field("storePurchaseSimulationPopup", &Container::storePurchaseSimulationPopup);
}
