/*
 * Keeps notification channels and scheduled notifications in two lists, each holding at most one
 * entry per id, and logs every change. Nothing here fires a notification: an entry stays listed
 * after its time until it is cancelled or replaced.
 */
#include "device/LinuxLocalNotifications.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "engine/core/Log.h"

namespace device {

namespace {

// Local time as text, such as 2024-01-31 08:05:00; its 19 characters and the terminator fit the
// buffer.
std::string LocalTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

}  // namespace

void LinuxLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(m_channels, [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    m_channels.push_back(channel);
    engine::Log::Debug("Notification channel registered: " + channel.Id);
}

void LinuxLocalNotifications::Schedule(const LocalNotification& notification) {
    // Scheduling an id again replaces the earlier entry: id 7 scheduled twice leaves only the
    // second, at the end of the list.
    std::erase_if(m_scheduled, [&](const LocalNotification& n) { return n.Id == notification.Id; });
    m_scheduled.push_back(notification);
    engine::Log::Debug("Local notification " + std::to_string(notification.Id) + " scheduled for " +
                       LocalTimeText(notification.FireTimeLocal) + ": " + notification.Body);
}

void LinuxLocalNotifications::Cancel(int32_t id) {
    // An unknown id removes nothing, yet the line below is still logged.
    std::erase_if(m_scheduled, [&](const LocalNotification& n) { return n.Id == id; });
    engine::Log::Debug("Local notification " + std::to_string(id) + " cancelled");
}

void LinuxLocalNotifications::CancelAllScheduled() {
    m_scheduled.clear();
    engine::Log::Debug("All scheduled local notifications cancelled");
}

// Displayed notifications are not recorded, so the scheduled list stays untouched.
void LinuxLocalNotifications::CancelAllDisplayed() {
    engine::Log::Debug("All displayed local notifications cancelled");
}

NotificationPermission LinuxLocalNotifications::PermissionStatus() {
    return NotificationPermission::Granted;
}

engine::Task<bool> LinuxLocalNotifications::RequestPermission() {
    return engine::Task<bool>::FromResult(true);
}

}  // namespace device
