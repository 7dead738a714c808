/*
 * Keeps the notification switch in step with the stored setting and the device's permission, and
 * lets scheduling through only while it is on. Initialize puts the instance in the world's slot,
 * then Construct reads the stored status: 1 starts enabled, a missing one asks for permission, and
 * other values start disabled. Later changes go through ToggleNotifications, which stores and
 * announces them. Coming back from a pause rechecks the permission, which can turn the switch off
 * but not on.
 */
#include "platform/audio/QuarloNotificationsController.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "platform/audio/QuarloNotificationsAndroidImplementation.h"
#include "platform/common/QuarloBackgroundListener.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Differs from the 0 and 1 that ToggleNotifications stores, so a missing setting can be told from
// a refusal.
constexpr int32_t NEVER_DECIDED = -1;

}  // namespace

QuarloNotificationsController& QuarloNotificationsController::Initialize(
    std::shared_ptr<ISystemNotificationChangePrompter> systemNotificationChangePrompter,
    std::string androidDefaultSmallIcon) {
    // A repeated call ignores its prompter and icon; those of the first call stay in use.
    if (QuarloNotificationsController* existing = Instance()) {
        QuarloLogger::Warn(
            "QuarloNotificationsController has already been initialized. Returning existing "
            "instance.");
        return *existing;
    }
    QuarloNotificationsController& made =
        engine::WorldScoped<QuarloNotificationsController>::GetOrCreate([&] {
            return std::unique_ptr<QuarloNotificationsController>(new QuarloNotificationsController(
                std::move(systemNotificationChangePrompter), std::move(androidDefaultSmallIcon)));
        });
    made.Construct();
    return made;
}

QuarloNotificationsController* QuarloNotificationsController::Instance() {
    return engine::WorldScoped<QuarloNotificationsController>::Get();
}

QuarloNotificationsController::QuarloNotificationsController(
    std::shared_ptr<ISystemNotificationChangePrompter> prompter, std::string defaultIcon)
    : _systemNotificationChangePrompter(std::move(prompter)),
      androidDefaultSmallIcon(std::move(defaultIcon)) {}

// The listener callback and a pending permission request share this flag and may outlive the
// controller; false tells them to leave it alone.
QuarloNotificationsController::~QuarloNotificationsController() {
    *m_alive = false;
}

// Runs once the instance is in its slot, so that everything it calls finds
// it through Instance().
void QuarloNotificationsController::Construct() {
    const int32_t stored = engine::Prefs::Store().GetInt(STATUS_PREF_KEY, NEVER_DECIDED);
    // Made before the branches below, because cancelling and permission checks go through it.
    _notificationPlatformImpl =
        std::make_unique<QuarloNotificationsAndroidImplementation>(androidDefaultSmallIcon);
    if (stored == 1) {
        // Set directly, so starting with a stored 1 neither writes nor announces anything unless
        // the device check then turns it off.
        areNotificationsEnabled = true;
        CreateBackgroundListener();
        DisableNotificationsIfDisabledOnDevice();
        return;
    }
    CancelPendingNotifications();
    areNotificationsEnabled = false;
    if (stored == NEVER_DECIDED) {
        // The switch stays off until the answer comes. The status is stored only then, so a run
        // that ends earlier asks again at the next start.
        engine::Forget(RequestNotificationsPermission(),
                       "QuarloNotificationsController.RequestNotificationsPermission");
        return;
    }
    CreateBackgroundListener();
    DisableNotificationsIfDisabledOnDevice();
}

void QuarloNotificationsController::CreateBackgroundListener() {
    // Keeps it to one listener, however many permission requests complete.
    if (m_listenerCreated)
        return;
    m_listenerCreated = true;
    m_listener = engine::Ref<QuarloBackgroundListener>(
        &QuarloBackgroundListener::Create([this, alive = m_alive](bool paused) {
            if (*alive)
                OnApplicationPause(paused);
        }));
}

engine::Task<void> QuarloNotificationsController::RequestNotificationsPermission() {
    // Copied before the co_await, because m_alive itself cannot be read once the controller is
    // destroyed.
    std::shared_ptr<bool> alive = m_alive;
    const bool granted = co_await _notificationPlatformImpl->RequestNotificationsPermission();
    if (!*alive)
        co_return;
    QuarloLogger::Info(std::string("User consent to notifications: ") +
                       (granted ? "True" : "False"));
    CreateBackgroundListener();
    ToggleNotifications(granted);
}

void QuarloNotificationsController::ToggleNotifications(bool enable) {
    if (!enable)
        CancelPendingNotifications();
    areNotificationsEnabled = enable;
    engine::Prefs::Store().SetInt(STATUS_PREF_KEY, enable ? 1 : 0);
    // Handlers run after the field and the stored status are updated, so they see the new value in
    // both.
    OnNotificationStatusChanged.Invoke(enable);
    // If the device still refuses, the switch stays on and the player is prompted. A later resume
    // that finds the permission still missing turns it off.
    if (enable && !_notificationPlatformImpl->AreNotificationPermissionsEnabled() &&
        _systemNotificationChangePrompter)
        _systemNotificationChangePrompter->PromptUserToChangeSystemNotificationSettings();
}

void QuarloNotificationsController::DisableNotificationsIfDisabledOnDevice() {
    // With the switch already off, the device is not asked and nothing is stored or announced
    // again.
    if (areNotificationsEnabled && !_notificationPlatformImpl->AreNotificationPermissionsEnabled())
        ToggleNotifications(false);
}

void QuarloNotificationsController::OnApplicationPause(bool paused) {
    // The permission can change in the system settings while the app is in the background, so it
    // is checked on resume.
    if (!paused)
        DisableNotificationsIfDisabledOnDevice();
}

void QuarloNotificationsController::ScheduleNotification(
    int32_t id, engine::Duration delaySpan, const std::string& header, const std::string& body,
    const std::optional<std::string>& customSmallIcon) {
    // Built on local time, as the platform side expects: a delay of 90 minutes at 14:00 local
    // gives 15:30.
    const TimePoint fireTime =
        engine::Clock::NowLocal() + std::chrono::duration_cast<TimePoint::duration>(delaySpan);
    ScheduleNotification(id, fireTime, header, body, customSmallIcon);
}

void QuarloNotificationsController::ScheduleNotification(
    int32_t id, TimePoint fireTime, const std::string& header, const std::string& body,
    const std::optional<std::string>& customSmallIcon) {
    // Requests made while the switch is off are dropped, not queued; turning it on later does not
    // bring them back.
    if (!areNotificationsEnabled)
        return;
    _notificationPlatformImpl->ScheduleNotification(id, fireTime, header, body,
                                                    customSmallIcon.value_or(std::string()));
}

// Works whatever the switch says, as Construct and ToggleNotifications need when notifications are
// off or going off.
void QuarloNotificationsController::CancelPendingNotifications() {
    _notificationPlatformImpl->CancelPendingNotifications();
}

void QuarloNotificationsController::CancelPendingNotification(int32_t notificationId) {
    _notificationPlatformImpl->CancelPendingNotification(notificationId);
}
