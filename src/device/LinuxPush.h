#pragma once

#include "device/Push.h"

namespace device {

// The desktop has no push service: every call writes a Debug line, the app
// never has a subscription and no push ever arrives.
class LinuxPush : public Push {
public:
    void Initialize(const std::string& appId) override;
    void SetLogLevel(PushLogLevel level) override;
    void SetInAppMessagesPaused(bool paused) override;
    bool IsSubscribed() override { return false; }
    void Login(const std::string& externalId) override;
    void SetTags(const std::map<std::string, std::string>& tags) override;
    void OptIn() override;
    void OptOut() override;
};

}  // namespace device
