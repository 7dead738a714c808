#include "device/LinuxPush.h"

#include "engine/core/Log.h"

namespace device {

void LinuxPush::Initialize(const std::string&) {
    engine::Log::Debug("Push: no push service on this platform");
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
