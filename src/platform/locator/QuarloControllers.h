#pragma once

#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/InstanceSlot.h"

class QuarloAdManager;
class QuarloBonusController;
class QuarloCometController;
class QuarloGoodsController;
class QuarloPlatformPurchasingController;
class QuarloAudioController;
class QuarloHapticsController;
class QuarloEnvController;
class QuarloExperimentController;
class QuarloFlatAvatarController;
class QuarloFirstSessionEventSendingManager;
class QuarloPellixVarnetController;
class QuarloPlatformAnalytics;
class QuarloLocalizationController;
class QuarloRestTrackingController;
class QuarloSceneManager;
class QuarloTrackingManager;
class QuarloPlatformNotificationsController;
class QuarloPlatformIMSController;
class QuarloPushNotificator;
class QuarloRemoteAssetManager;
class RemoteConfigProvider;

// The registry of the platform's controllers behind QO::C(). Created on
// first use and never emptied while the world lives.
//
// Four kinds of entries:
//   - lazy controllers, made on first access and kept: Get<T>() (T default-
//     constructible; each T is made once);
//   - the singletons of other classes, handed out by name: Env(),
//     RemoteConfigProvider(). The locator only declares these; each is
//     defined in its service's room, next to the service, so this room links
//     nothing above it and a caller links the room of the service it uses;
//   - components that register themselves when they are created (first
//     instance wins): Claim(component) and Find<T>(). A second live instance
//     is refused and should destroy itself; once the holder is destroyed a
//     later one may claim the slot;
//   - objects that a start-up flow makes and hands over, set once and null
//     until set: Held<T>() and Hold<T>(object), named by Ads() and
//     Notifications().
//
// Forgotten when a world is destroyed (tests). Main thread only.
class QuarloControllers {
public:
    // The registry, created on first use.
    static QuarloControllers& Instance();

    QuarloControllers(const QuarloControllers&) = delete;
    QuarloControllers& operator=(const QuarloControllers&) = delete;

    // QuarloEnvController::Instance() (config room).
    QuarloEnvController& Env();
    // The chosen remote-settings provider, choosing it on first use (config
    // room).
    ::RemoteConfigProvider& RemoteConfigProvider();
    // The platform's analytics dispatcher, made on first access; it is also
    // QuarloAnalytics::Instance() from then on (analytics room).
    QuarloPlatformAnalytics& Analytics();
    // The bridge to the publisher's SDK, made on first access (analytics
    // room).
    QuarloPellixVarnetController& Pellix();
    // The ad manager the ads set-up made, or null until then (analytics
    // room).
    QuarloAdManager* Ads();
    // Hands the ad manager to Ads() when there is none yet (see Hold).
    bool HoldAds(std::shared_ptr<QuarloAdManager> ads);
    // The localisation controller, or null until QuarloLocalizationControllerCsv
    // ::Initialize made it (localisation room).
    QuarloLocalizationController* Localization();
    // The first-session funnel, made on first access (analytics room).
    QuarloFirstSessionEventSendingManager& FirstSessionEventSendingManager();
    // REST tracking, made on first access (analytics room).
    QuarloRestTrackingController& RestTracking();
    // The tracking manager, made on first access (analytics room).
    QuarloTrackingManager& Tracking();
    // The registered experiment component, or null (analytics room).
    QuarloExperimentController* Experiments();
    // QuarloBonusController::Instance() (lobby room).
    QuarloBonusController& Bonus();
    // The goods controller, made on first access on the environment's
    // "Goods" host (goods room).
    QuarloGoodsController& Goods();
    // The platform's purchasing controller, made on first access, unless one
    // was handed over first with Hold<QuarloPlatformPurchasingController>
    // (adapter room).
    QuarloPlatformPurchasingController& Purchasing();
    // QuarloAudioController::Instance(): null only while the application is
    // quitting (audio room).
    QuarloAudioController* Audio();
    // QuarloHapticsController::Instance() (audio room).
    QuarloHapticsController& Haptics();
    // The notifications facade the start-up made, or null until then (audio
    // room).
    QuarloPlatformNotificationsController* Notifications();
    // Hands the facade to Notifications() when there is none yet (see Hold).
    bool HoldNotifications(std::shared_ptr<QuarloPlatformNotificationsController> notifications);
    // QuarloPushNotificator::Instance(): null without a push app id (audio
    // room).
    QuarloPushNotificator* PushNotificator();
    // QuarloSceneManager::Instance() (scenes room).
    QuarloSceneManager& SceneManager();
    // The platform's remote asset manager, made on first access on the
    // environment's "CDN" host; its DefaultHost follows every OnEnvChange
    // (remote room).
    QuarloRemoteAssetManager& RemoteAssetManager();
    // QuarloCometController::Instance() (goods views room).
    QuarloCometController& Comet();
    // The flat avatar controller the avatar set-up made, or null until then
    // (lobby room).
    QuarloFlatAvatarController* FlatAvatar();
    // Hands the controller to FlatAvatar() when there is none yet (see Hold).
    bool HoldFlatAvatar(std::shared_ptr<QuarloFlatAvatarController> flatAvatar);
    // The platform's in-app-message controller, made on first access with
    // the platform adapter as its adapters, unless one was handed over
    // first with Hold<QuarloPlatformIMSController> (adapter room).
    QuarloPlatformIMSController& IMS();

    // The one T of the process, made on first access.
    template <typename T>
    T& Get() {
        auto& entry = m_lazy[std::type_index(typeid(T))];
        if (!entry.has_value())
            entry = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(entry);
    }

    // The object handed over with Hold<T>, or null until then.
    template <typename T>
    T* Held() {
        auto it = m_held.find(std::type_index(typeid(T)));
        return it == m_held.end() ? nullptr : std::any_cast<std::shared_ptr<T>&>(it->second).get();
    }
    // Keeps object as the T entry when there is none yet: true when it was
    // taken; false (nothing changes) for null or when the entry is set.
    template <typename T>
    bool Hold(std::shared_ptr<T> object) {
        if (!object || Held<T>() != nullptr)
            return false;
        m_held[std::type_index(typeid(T))] = std::move(object);
        return true;
    }

    // True when component now holds its type's slot (or already did); false
    // when another live instance holds it or component is null.
    template <typename T>
    bool Claim(T* component) {
        return SlotOf<T>().Claim(component);
    }
    // The live registered component of type T, or null.
    template <typename T>
    T* Find() {
        return SlotOf<T>().Get();
    }

private:
    QuarloControllers() = default;

    template <typename T>
    engine::InstanceSlot<T>& SlotOf() {
        auto& entry = m_slots[std::type_index(typeid(T))];
        if (!entry.has_value())
            entry = std::make_shared<engine::InstanceSlot<T>>();
        return *std::any_cast<std::shared_ptr<engine::InstanceSlot<T>>&>(entry);
    }

    std::unordered_map<std::type_index, std::any> m_lazy;
    std::unordered_map<std::type_index, std::any> m_slots;
    std::unordered_map<std::type_index, std::any> m_held;
};
