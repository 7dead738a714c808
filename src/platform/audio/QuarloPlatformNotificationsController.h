#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Duration.h"
#include "engine/events/Event.h"
#include "platform/audio/ISystemNotificationChangePrompter.h"
#include "platform/audio/QuarloNotificationTexts.h"
#include "platform/audio/QuarloNotificationsController.h"

// The local notifications as feature code reaches them, QO::C().
// Notifications(): scheduling and cancelling by id on the notifications
// controller (which it initialises with the configuration's default small
// icon), the player's switch and its change event, and the notification
// texts. The start-up makes one and hands it to the locator. Main thread
// only.
class QuarloPlatformNotificationsController {
public:
    using TimePoint = QuarloNotificationsController::TimePoint;

    // texts null: the platform's own QuarloNotificationTexts.
    explicit QuarloPlatformNotificationsController(
        std::shared_ptr<ISystemNotificationChangePrompter> prompter,
        std::unique_ptr<QuarloNotificationTexts> texts = nullptr);
    ~QuarloPlatformNotificationsController();
    QuarloPlatformNotificationsController(const QuarloPlatformNotificationsController&) = delete;
    QuarloPlatformNotificationsController& operator=(const QuarloPlatformNotificationsController&) =
        delete;

    QuarloNotificationTexts& Texts() { return *m_texts; }
    bool AreNotificationsEnabled() const;
    bool IsNotificationEnabled() const { return AreNotificationsEnabled(); }

    void ToggleNotifications(bool enable);
    void ScheduleNotification(int32_t id, engine::Duration delaySpan, const std::string& header,
                              const std::string& body,
                              const std::optional<std::string>& customSmallIcon = std::nullopt);
    void ScheduleNotification(int32_t id, TimePoint fireTime, const std::string& header,
                              const std::string& body,
                              const std::optional<std::string>& customSmallIcon = std::nullopt);
    void CancelPendingNotification(int32_t notificationId);
    // Cancels the one notification of that id, as CancelPendingNotification.
    void CancelPendingNotifications(int32_t notificationId);

    // Relayed from the controller's event.
    engine::Event<bool> OnNotificationStatusChanged;

private:
    void FireEvent(bool enabled);

    std::unique_ptr<QuarloNotificationTexts> m_texts;
    QuarloNotificationsController* m_controller = nullptr;
    engine::ScopedSubscription m_relay;
};
