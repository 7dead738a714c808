#include "platform/audio/QuarloPushNotificator.h"

#include <charconv>
#include <exception>
#include <map>
#include <utility>

#include "device/Services.h"
#include "engine/core/WorldScoped.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// The shortest text that reads back as the same float, never with a
// locale's decimal comma.
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

QuarloPushNotificator* QuarloControllers::PushNotificator() {
    return QuarloPushNotificator::Instance();
}

QuarloPushNotificator* QuarloPushNotificator::Instance() {
    if (QuarloPushNotificator* existing = engine::WorldScoped<QuarloPushNotificator>::Get())
        return existing;
    const QuarloConfig* config = QO::Config();
    if (config == nullptr ||
        GeneralUtilities::IsEmptyOrAsciiWhiteSpace(config->PushService().AppId()))
        return nullptr;
    QuarloPushNotificator& made = engine::WorldScoped<QuarloPushNotificator>::GetOrCreate([&] {
        return std::unique_ptr<QuarloPushNotificator>(
            new QuarloPushNotificator(config->PushService().AppId()));
    });
    made.Construct();
    return &made;
}

QuarloPushNotificator::QuarloPushNotificator(std::string appId)
    : pushAppId(std::move(appId)), m_push(device::Services::Current().Push) {}

QuarloPushNotificator::~QuarloPushNotificator() = default;

void QuarloPushNotificator::Construct() {
    QuarloLogger::Debug("Push notificator initialising with app id " + pushAppId);
    m_push->SetLogLevel(device::PushLogLevel::None);
    m_push->Initialize(pushAppId);
    m_clicked = m_push->OnClicked.AddScoped(
        [this](const device::PushNotification& data) { HandleNotificationOpened(data); });
    m_foreground = m_push->OnForeground.AddScoped(
        [this](const device::PushNotification& data, bool& preventDisplay) {
            HandleNotificationReceived(data, preventDisplay);
        });
    m_push->SetInAppMessagesPaused(true);
    // Registered after the service's initialisation: a login that already
    // happened runs Setup at once, and the service must be ready for it.
    m_onLogin.Register([this](const Response& response) { Setup(response); },
                       QuarloUserController::DEFAULT_PRIORITY);

    QuarloPlatformNotificationsController* notifications = QO::C().Notifications();
    if (notifications == nullptr) {
        ToggleNotifications(false);
        return;
    }
    ToggleNotifications(notifications->IsNotificationEnabled());
    m_status = notifications->OnNotificationStatusChanged.AddScoped(
        [this](bool enabled) { ToggleNotifications(enabled); });
}

void QuarloPushNotificator::ToggleNotifications(bool enabled) {
    if (!m_push->IsSubscribed()) {
        QuarloLogger::Warn(
            "Push notification status not toggled: the push service is not fully initialised.");
        return;
    }
    if (enabled)
        m_push->OptIn();
    else
        m_push->OptOut();
}

void QuarloPushNotificator::Setup(const Response&) {
    QuarloPlatformUserController* users = QuarloPlatformUserController::PlatformInstance();
    QuarloPlatformUserModel* model = users != nullptr ? users->PlatformUserModel() : nullptr;
    if (model == nullptr) {
        QuarloLogger::Error("Setting push tags failed: no platform user model after login.");
        return;
    }
    SetUserTags(*model);
}

void QuarloPushNotificator::SetUserTags(const QuarloPlatformUserModel& platformUserModel) {
    try {
        const int64_t id = platformUserModel.GetID();
        m_push->Login(std::to_string(id));
        const std::map<std::string, std::string> tags = {
            {"Name", platformUserModel.Nickname().value_or(std::string())},
            {"uvs_level", std::to_string(platformUserModel.UvsLevel())},
            {"activity_level", std::to_string(platformUserModel.ActivityLevel())},
            {"player_level", std::to_string(platformUserModel.GetLevel())},
            {"user_id_last_digit", std::to_string(id % 10)},
            {"app_version", std::to_string(QO::M().VersionCode())},
            {"average_purchases", FloatText(platformUserModel.AveragePurchases())},
            {"number_of_purchases", std::to_string(platformUserModel.NumberOfPurchases())},
            {"activity_days", std::to_string(platformUserModel.ActivityDays())},
        };
        m_push->SetTags(tags);
        std::string lines;
        for (const auto& [tag, value] : tags)
            lines += (lines.empty() ? "" : "\n") + ("Tag '" + tag + "': " + value);
        QuarloLogger::Debug(lines);
    } catch (const std::exception& error) {
        QuarloLogger::Error(std::string("Setting push tags failed: ") + error.what());
    }
}

void QuarloPushNotificator::HandleNotificationOpened(
    const device::PushNotification& notificationData) {
    QuarloLogger::Debug("Push notification opened: " + notificationData.RawPayload);
    if (notificationData.LaunchUrl.empty())
        return;
    QuarloLogger::Debug("Got Launch URL from notification: " + notificationData.LaunchUrl);
    QO::C().Get<QuarloExternalParamsManager>().InitParamsWithPushUrl(notificationData.LaunchUrl);
}

void QuarloPushNotificator::HandleNotificationReceived(
    const device::PushNotification& notificationData, bool& preventDisplay) {
    QuarloLogger::Debug("Push notification received in the foreground: " +
                        notificationData.RawPayload);
    preventDisplay = true;
}
