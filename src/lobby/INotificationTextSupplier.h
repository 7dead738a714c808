#pragma once

#include "platform/audio/NotificationText.h"

// Where a local notification's header and body come from.
class INotificationTextSupplier {
public:
    virtual ~INotificationTextSupplier() = default;
    virtual NotificationText GetNotificationText() = 0;
};
