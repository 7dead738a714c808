/*
 * Turns the user id and each event into one Debug line and keeps neither, so an event line does
 * not carry the id.
 */
#include "device/LinuxAppSettingsAnalytics.h"

#include "engine/core/Log.h"

namespace device {

void LinuxAppSettingsAnalytics::SetUserId(const std::string& userId) {
    engine::Log::Debug("App settings analytics: user id " + userId);
}

void LinuxAppSettingsAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        // Even an empty key and value add "=", so only the first pair goes without a separator:
        // {a=1, b=2}.
        if (!text.empty())
            text += ", ";
        text += key + "=" + value;
    }
    engine::Log::Debug("App settings analytics event " + name + " {" + text + "}");
}

}  // namespace device
