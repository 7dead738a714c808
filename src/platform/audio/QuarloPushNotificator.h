#pragma once

#include <memory>
#include <string>

#include "device/Push.h"
#include "engine/events/Event.h"
#include "platform/user/LoginActionRegistration.h"

class QuarloPlatformUserModel;

// The registration with the push-notification service (device::Push): the
// configured app id, the signed-in player's id and tags after every login,
// the push subscription following the player's notifications switch, a
// tapped push's launch URL handed to the external parameters, and pushes
// arriving in the foreground kept from display. The service's own logging
// and in-app messages are switched off.
//
// Exists only when the configuration names a push app id (Instance).
// Main thread only.
class QuarloPushNotificator {
public:
    // The notificator, made when the configuration's push section has an app
    // id that is not blank; otherwise null, and push stays off.
    static QuarloPushNotificator* Instance();

    ~QuarloPushNotificator();
    QuarloPushNotificator(const QuarloPushNotificator&) = delete;
    QuarloPushNotificator& operator=(const QuarloPushNotificator&) = delete;

    // Opts the push subscription in or out; only warns while the service has
    // no user or subscription yet.
    void ToggleNotifications(bool enabled);
    // After each login: the tags of the platform user model.
    void Setup(const Response& response);
    // Logs the service in with the user id and adds the user's tags.
    void SetUserTags(const QuarloPlatformUserModel& platformUserModel);
    void HandleNotificationOpened(const device::PushNotification& notificationData);
    void HandleNotificationReceived(const device::PushNotification& notificationData,
                                    bool& preventDisplay);

    const std::string& PushAppId() const { return pushAppId; }

private:
    explicit QuarloPushNotificator(std::string appId);
    void Construct();

    std::string pushAppId;
    std::shared_ptr<device::Push> m_push;
    LoginActionRegistration m_onLogin;
    engine::ScopedSubscription m_clicked;
    engine::ScopedSubscription m_foreground;
    engine::ScopedSubscription m_status;
};
