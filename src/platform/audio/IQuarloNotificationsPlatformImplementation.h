#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/tasks/Task.h"

// What the notifications controller needs of the platform's local
// notifications.
class IQuarloNotificationsPlatformImplementation {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~IQuarloNotificationsPlatformImplementation() = default;

    // Schedules under id (replacing that id's notification) at fireTime on
    // the device's local clock; an empty customSmallIcon uses the default.
    virtual void ScheduleNotification(int32_t id, TimePoint fireTime, const std::string& header,
                                      const std::string& body,
                                      const std::string& customSmallIcon) = 0;
    virtual void CancelPendingNotifications() = 0;
    virtual void CancelPendingNotification(int32_t notificationId) = 0;
    // Asks the user when the system does not allow notifications yet; yields
    // whether they are allowed.
    virtual engine::Task<bool> RequestNotificationsPermission() = 0;
    virtual bool AreNotificationPermissionsEnabled() = 0;
};
