/*
 * Passes notification requests to the device's notification service, filling in the channel and a
 * default icon. The constructor registers the channel that later Schedule calls name, so it has to
 * run first. A permission request goes to the service only when the status check does not already
 * answer true.
 */
#include "platform/audio/QuarloNotificationsAndroidImplementation.h"

#include <ctime>
#include <exception>
#include <utility>

#include "device/Services.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Local times are UTC-scaled points shifted by the offset (engine::Clock),
// so they are formatted as UTC.
std::string LocalTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    // No zone is applied here; localtime_r would add the local offset a second time.
    gmtime_r(&t, &parts);
    // The format gives 19 characters for a four-digit year, so 32 bytes hold the text and its
    // terminator.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &parts);
    return buffer;
}

}  // namespace

QuarloNotificationsAndroidImplementation::QuarloNotificationsAndroidImplementation(
    std::string defaultIcon)
    : _defaultIcon(std::move(defaultIcon)),
      m_notifications(device::Services::Current().LocalNotifications) {
    m_notifications->CancelAllDisplayed();
    device::NotificationChannel channel;
    channel.Id = CHANNEL_ID;
    channel.Name = CHANNEL_NAME;
    channel.Description = CHANNEL_DESCRIPTION;
    channel.Importance = CHANNEL_IMPORTANCE;
    m_notifications->RegisterChannel(channel);
}

void QuarloNotificationsAndroidImplementation::ScheduleNotification(
    int32_t id, TimePoint fireTime, const std::string& header, const std::string& body,
    const std::string& customSmallIcon) {
    device::LocalNotification notification;
    notification.Id = id;
    notification.Title = header;
    notification.Body = body;
    // An empty name selects the default icon; the controller sends one when its caller gave no
    // icon.
    notification.SmallIcon = customSmallIcon.empty() ? _defaultIcon : customSmallIcon;
    notification.FireTimeLocal = fireTime;
    notification.Channel = CHANNEL_ID;
    m_notifications->Schedule(notification);
    QuarloLogger::DebugFormat("Local Android notification with id {0} scheduled for {1}: {2}", id,
                              LocalTimeText(fireTime), body);
}

void QuarloNotificationsAndroidImplementation::CancelPendingNotifications() {
    m_notifications->CancelAllScheduled();
    QuarloLogger::Debug("All pending Android notifications cancelled.");
}

void QuarloNotificationsAndroidImplementation::CancelPendingNotification(int32_t notificationId) {
    m_notifications->Cancel(notificationId);
    QuarloLogger::DebugFormat("Android notification with id {0} cancelled.", notificationId);
}

engine::Task<bool> QuarloNotificationsAndroidImplementation::RequestNotificationsPermission() {
    // The check also answers true when the status query throws, so in that case no request is
    // made.
    if (AreNotificationPermissionsEnabled())
        co_return true;
    // This object may be destroyed while the request is pending. The local reference keeps the
    // service alive until the answer comes, and no member is used after the co_await.
    std::shared_ptr<device::LocalNotifications> notifications = m_notifications;
    co_return co_await notifications->RequestPermission();
}

bool QuarloNotificationsAndroidImplementation::AreNotificationPermissionsEnabled() {
    // A failed query counts as allowed, so an error here does not make the controller switch
    // notifications off.
    try {
        const bool enabled =
            m_notifications->PermissionStatus() == device::NotificationPermission::Granted;
        QuarloLogger::Debug(std::string("Notifications enabled on device: ") +
                            (enabled ? "True" : "False"));
        return enabled;
    } catch (const std::exception& error) {
        QuarloLogger::Error(std::string("Exception when checking Android notification status: ") +
                            error.what());
        return true;
    }
}
