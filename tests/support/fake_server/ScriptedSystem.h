#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "device/System.h"

// A device::System that answers the device identifier and the launch URL as
// the test scripts them and hands everything else to another System (a
// FakeDevice's, so its recording stays). Install it over the current one:
//
//   auto system = std::make_shared<ScriptedSystem>(device::Services::Current().System);
//   system->uniqueId = "n/a";
//   device::Services services = device::Services::Current();
//   services.System = system;
//   device::Services::Install(services);
class ScriptedSystem : public device::System {
public:
    explicit ScriptedSystem(std::shared_ptr<device::System> inner) : m_inner(std::move(inner)) {}

    std::optional<std::string> uniqueId;
    std::optional<std::string> launchUrl;

    std::string DeviceUniqueId() override {
        return uniqueId ? *uniqueId : m_inner->DeviceUniqueId();
    }
    std::string AppVersion() override { return m_inner->AppVersion(); }
    std::string Platform() override { return m_inner->Platform(); }
    std::string LaunchUrl() override { return launchUrl ? *launchUrl : m_inner->LaunchUrl(); }
    bool OpenUrl(const std::string& url) override { return m_inner->OpenUrl(url); }
    device::Language SystemLanguage() override { return m_inner->SystemLanguage(); }
    void SetScreenSleep(device::ScreenSleep mode) override { m_inner->SetScreenSleep(mode); }
    void SetCrashMetadata(const std::string& key, const std::string& value) override {
        m_inner->SetCrashMetadata(key, value);
    }
    void ShowKeyboard(const std::string& text) override { m_inner->ShowKeyboard(text); }
    void HideKeyboard() override { m_inner->HideKeyboard(); }
    void OpenNotificationSettings() override { m_inner->OpenNotificationSettings(); }
    engine::Task<std::optional<device::ReviewInfo>> RequestReview() override {
        return m_inner->RequestReview();
    }
    engine::Task<bool> LaunchReview(device::ReviewInfo info) override {
        return m_inner->LaunchReview(std::move(info));
    }

private:
    std::shared_ptr<device::System> m_inner;
};
