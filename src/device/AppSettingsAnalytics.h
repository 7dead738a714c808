#pragma once

#include <string>
#include <utility>
#include <vector>

namespace device {

// The app-settings service's analytics: events with text parameters, under
// the player's id once it is set.
//
// Implementations: LinuxAppSettingsAnalytics (lines only); the tests'
// FakeDevice. Main thread only.
class AppSettingsAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AppSettingsAnalytics() = default;

    // The id later events are reported under.
    virtual void SetUserId(const std::string& userId) = 0;
    // Logs one event with its parameters, in the order given.
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace device
