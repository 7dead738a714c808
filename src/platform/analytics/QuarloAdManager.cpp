/*
 * Looks up and stores the app's ad manager, and links each manager to a background listener for
 * pauses.
 */
#include "platform/analytics/QuarloAdManager.h"

#include "platform/locator/QuarloControllers.h"

// There is no fallback to Get here, so callers must expect null while no manager is held.
QuarloAdManager* QuarloControllers::Ads() {
    return Held<QuarloAdManager>();
}

bool QuarloControllers::HoldAds(std::shared_ptr<QuarloAdManager> ads) {
    return Hold(std::move(ads));
}

QuarloAdManager::QuarloAdManager() {
    m_listener = &QuarloBackgroundListener::Create(
        [this](bool pause) { OnApplicationPause(pause); }, "QuarloAdListener");
}

// Replaces the callback that captured this, so a later pause cannot reach a destroyed manager.
QuarloAdManager::~QuarloAdManager() {
    // The listener's object may outlive this manager.
    if (QuarloBackgroundListener* listener = m_listener.Get())
        listener->Initialize({});
}
