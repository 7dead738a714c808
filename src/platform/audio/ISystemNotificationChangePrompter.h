#pragma once

// Leads the player to the system's notification settings of the app, when
// they switch notifications on while the system blocks them.
class ISystemNotificationChangePrompter {
public:
    virtual ~ISystemNotificationChangePrompter() = default;
    virtual void PromptUserToChangeSystemNotificationSettings() = 0;
};
