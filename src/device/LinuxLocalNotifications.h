#pragma once

#include <vector>

#include "device/LocalNotifications.h"

namespace device {

// The desktop keeps scheduled notifications in a list (nothing is ever shown)
// and writes a Debug line for each call. Permission is always granted.
class LinuxLocalNotifications : public LocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int32_t id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    NotificationPermission PermissionStatus() override;
    engine::Task<bool> RequestPermission() override;

    // The scheduled notifications, in scheduling order (a replaced one takes
    // the place of the new scheduling).
    const std::vector<LocalNotification>& Scheduled() const { return m_scheduled; }
    const std::vector<NotificationChannel>& Channels() const { return m_channels; }

private:
    std::vector<LocalNotification> m_scheduled;
    std::vector<NotificationChannel> m_channels;
};

}  // namespace device
