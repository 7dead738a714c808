#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/tasks/Task.h"

namespace device {

// A channel that notifications are posted on (its importance follows the
// system's scale, 3 being the default).
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int32_t Importance = 3;
};

// One local notification. Scheduling again under the same id replaces it.
struct LocalNotification {
    int32_t Id = 0;
    std::string Title;
    std::string Body;
    // When it fires, on the device's clock.
    std::chrono::system_clock::time_point FireTimeLocal;
    std::string Channel;
    // Empty: the system's default icon.
    std::string SmallIcon;
};

enum class NotificationPermission { NotDetermined, Denied, Granted };

// The operating system's local notifications: scheduled by id on a channel,
// cancelled one by one or all at once, behind the user's permission.
// Main thread only.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification, replacing one with the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Cancels the scheduled notification with that id; nothing when none.
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAllScheduled() = 0;
    // Removes the notifications currently shown to the user.
    virtual void CancelAllDisplayed() = 0;
    virtual NotificationPermission PermissionStatus() = 0;
    // Asks the user for the permission when needed; true when granted.
    virtual engine::Task<bool> RequestPermission() = 0;
};

}  // namespace device
