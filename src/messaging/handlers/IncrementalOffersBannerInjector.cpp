/*
 * Hands the zone to the offers view on the loaded content, reusing a view already there, and
 * redirects the countdown's container.
 */
#include "messaging/handlers/IncrementalOffersBannerInjector.h"

#include "engine/core/GameObject.h"
#include "offers/views/IncrementalOffersBannerView.h"

void IncrementalOffersBannerInjector::BannerInject() {
    if (_loadedAsset)
        _loadedAsset->GetOrAddComponent<IncrementalOffersBannerView>().Initialize(_iZone);
}

void IncrementalOffersBannerInjector::ManageTimer() {
    ManageTimerInContainer(TIMER_CONTAINER);
}
