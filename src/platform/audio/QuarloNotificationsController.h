#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/audio/IQuarloNotificationsPlatformImplementation.h"
#include "platform/audio/ISystemNotificationChangePrompter.h"

class QuarloBackgroundListener;

// Local notifications behind the player's switch, stored as
// "EnableNotificationsStatus" (absent: never decided, 0 off, 1 on), and the
// system's permission. The first launch asks for the permission and stores
// the answer; a stored "on" follows the system setting down (at start and on
// every return from the background) but never up. While the switch is off
// scheduling is dropped; cancelling always goes through.
//
// One instance per world, made by Initialize. Main thread only.
class QuarloNotificationsController {
public:
    using TimePoint = IQuarloNotificationsPlatformImplementation::TimePoint;

    static constexpr const char* STATUS_PREF_KEY = "EnableNotificationsStatus";

    // Makes the controller; a second call warns and returns the existing one.
    static QuarloNotificationsController& Initialize(
        std::shared_ptr<ISystemNotificationChangePrompter> systemNotificationChangePrompter,
        std::string androidDefaultSmallIcon);
    // The controller, or null before Initialize.
    static QuarloNotificationsController* Instance();

    ~QuarloNotificationsController();
    QuarloNotificationsController(const QuarloNotificationsController&) = delete;
    QuarloNotificationsController& operator=(const QuarloNotificationsController&) = delete;

    // Switches, stores the switch and raises OnNotificationStatusChanged.
    // Switching off cancels every pending notification; switching on while
    // the system blocks notifications asks the prompter to lead the player to
    // the system settings.
    void ToggleNotifications(bool enable);
    bool AreNotificationsEnabled() const { return areNotificationsEnabled; }
    // Switches without storing or raising anything.
    void SetAreNotificationsEnabled(bool enabled) { areNotificationsEnabled = enabled; }

    // Fires after delaySpan from the device's local clock now.
    void ScheduleNotification(int32_t id, engine::Duration delaySpan, const std::string& header,
                              const std::string& body,
                              const std::optional<std::string>& customSmallIcon = std::nullopt);
    void ScheduleNotification(int32_t id, TimePoint fireTime, const std::string& header,
                              const std::string& body,
                              const std::optional<std::string>& customSmallIcon = std::nullopt);
    void CancelPendingNotifications();
    void CancelPendingNotification(int32_t notificationId);

    // Asks the system and switches to the answer (stored).
    engine::Task<void> RequestNotificationsPermission();
    // Switches off (stored) when on while the system blocks notifications.
    void DisableNotificationsIfDisabledOnDevice();
    void OnApplicationPause(bool paused);

    const std::string& DefaultSmallIcon() const { return androidDefaultSmallIcon; }

    engine::Event<bool> OnNotificationStatusChanged;

private:
    QuarloNotificationsController(std::shared_ptr<ISystemNotificationChangePrompter> prompter,
                                  std::string defaultIcon);
    void Construct();
    void CreateBackgroundListener();

    std::unique_ptr<IQuarloNotificationsPlatformImplementation> _notificationPlatformImpl;
    std::shared_ptr<ISystemNotificationChangePrompter> _systemNotificationChangePrompter;
    std::string androidDefaultSmallIcon;
    bool areNotificationsEnabled = false;
    engine::Ref<QuarloBackgroundListener> m_listener;
    bool m_listenerCreated = false;
    // Tells a permission request that outlives this controller to stop.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
