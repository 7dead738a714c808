#include "platform/analytics/QuarloAdManager.h"

#include "engine/core/GameObject.h"
#include "platform/locator/QuarloControllers.h"

QuarloAdManager* QuarloControllers::Ads() {
    return Held<QuarloAdManager>();
}

bool QuarloControllers::HoldAds(std::shared_ptr<QuarloAdManager> ads) {
    return Hold(std::move(ads));
}

QuarloAdManager::QuarloAdManager() {
    engine::GameObject* object = engine::GameObject::Create("QuarloAdListener");
    QuarloAdListener& listener = object->AddComponent<QuarloAdListener>();
    listener.Init([this](bool pause) { OnApplicationPause(pause); });
    m_listener = &listener;
}

QuarloAdManager::~QuarloAdManager() {
    // The listener's object may outlive this manager.
    if (QuarloAdListener* listener = m_listener.Get())
        listener->Init({});
}
