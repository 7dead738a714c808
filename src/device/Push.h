#pragma once

#include <map>
#include <string>

#include "engine/events/Event.h"

namespace device {

// How much the push service itself writes to the device log.
enum class PushLogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };

// A push notification as the push service hands it over.
struct PushNotification {
    std::string Title;
    std::string Body;
    // The URL the notification opens the app with; empty when none.
    std::string LaunchUrl;
    // The service's raw payload (JSON text).
    std::string RawPayload;
};

// The push-notification service: registration by app id, the user's external
// id and tags, the opt-in of the push subscription, and the events of a push
// tapped by the user or arriving while the app is in the foreground.
// Main thread only; the events are raised on it.
class Push {
public:
    virtual ~Push() = default;

    virtual void Initialize(const std::string& appId) = 0;
    // The service's own log output; set before Initialize to silence it.
    virtual void SetLogLevel(PushLogLevel level) = 0;
    // Paused in-app messages are kept back and never shown.
    virtual void SetInAppMessagesPaused(bool paused) = 0;
    // Whether the service has a user and a push subscription to switch.
    virtual bool IsSubscribed() = 0;
    virtual void Login(const std::string& externalId) = 0;
    virtual void SetTags(const std::map<std::string, std::string>& tags) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;

    // The user tapped a push notification.
    engine::Event<const PushNotification&> OnClicked;
    // A push arrived while the app is in the foreground; a subscriber sets
    // preventDisplay to keep the system from showing it.
    engine::Event<const PushNotification&, bool&> OnForeground;
};

}  // namespace device
