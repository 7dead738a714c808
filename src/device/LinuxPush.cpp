#include "device/LinuxPush.h"

#include "engine/core/Log.h"

namespace device {

void LinuxPush::Initialize(const std::string&) {
    engine::Log::Debug("Push: no push service on this platform");
}

void LinuxPush::SetLogLevel(PushLogLevel level) {
    engine::Log::Debug("Push: log level " + std::to_string(static_cast<int>(level)) +
                       " has no effect");
}

void LinuxPush::SetInAppMessagesPaused(bool paused) {
    engine::Log::Debug(std::string("Push: in-app messages ") + (paused ? "paused" : "resumed") +
                       " has no effect");
}

void LinuxPush::Login(const std::string&) {
    engine::Log::Debug("Push: Login has no effect");
}

void LinuxPush::SetTags(const std::map<std::string, std::string>& tags) {
    engine::Log::Debug("Push: " + std::to_string(tags.size()) + " tags not sent");
}

void LinuxPush::OptIn() {
    engine::Log::Debug("Push: OptIn has no effect");
}

void LinuxPush::OptOut() {
    engine::Log::Debug("Push: OptOut has no effect");
}

}  // namespace device
