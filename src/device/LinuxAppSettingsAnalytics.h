#pragma once

#include "device/AppSettingsAnalytics.h"

namespace device {

// The desktop has no app-settings analytics: events and the user id are only
// written as Debug lines.
class LinuxAppSettingsAnalytics : public AppSettingsAnalytics {
public:
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
};

}  // namespace device
