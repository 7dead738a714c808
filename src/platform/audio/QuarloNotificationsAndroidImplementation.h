#pragma once

#include <memory>
#include <string>

#include "device/LocalNotifications.h"
#include "platform/audio/IQuarloNotificationsPlatformImplementation.h"

// Local notifications on the device's notification centre
// (device::LocalNotifications): every notification goes on the channel
// "channel_reminders" under its explicit id. Construction clears the
// notifications on display and registers the channel. Main thread only.
class QuarloNotificationsAndroidImplementation : public IQuarloNotificationsPlatformImplementation {
public:
    static constexpr const char* CHANNEL_ID = "channel_reminders";
    static constexpr const char* CHANNEL_NAME = "android_channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "General channel used for  reminders";
    static constexpr int32_t CHANNEL_IMPORTANCE = 3;

    // Uses the installed device service.
    explicit QuarloNotificationsAndroidImplementation(std::string defaultIcon);

    void ScheduleNotification(int32_t id, TimePoint fireTime, const std::string& header,
                              const std::string& body, const std::string& customSmallIcon) override;
    void CancelPendingNotifications() override;
    void CancelPendingNotification(int32_t notificationId) override;
    engine::Task<bool> RequestNotificationsPermission() override;
    // Whether the system allows the app's notifications; true when asking
    // fails.
    bool AreNotificationPermissionsEnabled() override;

private:
    std::string _defaultIcon;
    std::shared_ptr<device::LocalNotifications> m_notifications;
};
