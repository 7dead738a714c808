#include "platform/audio/QuarloPlatformNotificationsController.h"

#include <utility>

#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"

QuarloPlatformNotificationsController* QuarloControllers::Notifications() {
    return Held<QuarloPlatformNotificationsController>();
}

bool QuarloControllers::HoldNotifications(
    std::shared_ptr<QuarloPlatformNotificationsController> notifications) {
    return Hold(std::move(notifications));
}

QuarloPlatformNotificationsController::QuarloPlatformNotificationsController(
    std::shared_ptr<ISystemNotificationChangePrompter> prompter,
    std::unique_ptr<QuarloNotificationTexts> texts)
    : m_texts(texts ? std::move(texts) : std::make_unique<QuarloNotificationTexts>()) {
    std::string defaultIcon;
    if (const QuarloConfig* config = QO::Config())
        defaultIcon = config->Notifications().DefaultIcon();
    m_controller = &QuarloNotificationsController::Initialize(std::move(prompter), defaultIcon);
    m_relay = m_controller->OnNotificationStatusChanged.AddScoped(
        [this](bool enabled) { FireEvent(enabled); });
}

QuarloPlatformNotificationsController::~QuarloPlatformNotificationsController() = default;

void QuarloPlatformNotificationsController::FireEvent(bool enabled) {
    OnNotificationStatusChanged.Invoke(enabled);
}

bool QuarloPlatformNotificationsController::AreNotificationsEnabled() const {
    return m_controller->AreNotificationsEnabled();
}

void QuarloPlatformNotificationsController::ToggleNotifications(bool enable) {
    m_controller->ToggleNotifications(enable);
}

void QuarloPlatformNotificationsController::ScheduleNotification(
    int32_t id, engine::Duration delaySpan, const std::string& header, const std::string& body,
    const std::optional<std::string>& customSmallIcon) {
    m_controller->ScheduleNotification(id, delaySpan, header, body, customSmallIcon);
}

void QuarloPlatformNotificationsController::ScheduleNotification(
    int32_t id, TimePoint fireTime, const std::string& header, const std::string& body,
    const std::optional<std::string>& customSmallIcon) {
    m_controller->ScheduleNotification(id, fireTime, header, body, customSmallIcon);
}

void QuarloPlatformNotificationsController::CancelPendingNotification(int32_t notificationId) {
    m_controller->CancelPendingNotification(notificationId);
}

void QuarloPlatformNotificationsController::CancelPendingNotifications(int32_t notificationId) {
    m_controller->CancelPendingNotification(notificationId);
}
