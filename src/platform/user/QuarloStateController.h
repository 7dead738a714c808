#pragma once

#include <cstdint>
#include <string>

#include "platform/user/LoginActionRegistration.h"

// Device and per-user settings: the app's device id, the system's device
// identifier, the platform code, the per-user music and effects volumes and
// the values the Apple sign-in keeps.
//
// Per-user settings are stored under the signed-in user's id followed by
// "_" (empty before login), which follows every login.
//
// The device id identifies the account to the server: it is made with the
// cryptographic random source and never logged (see DeviceIdentity).
//
// Process-wide (Instance(), the same as QO::C().Get<QuarloStateController>());
// forgotten when the world goes. Main thread only.
class QuarloStateController {
public:
    static constexpr int32_t PLATFORM_CODE = 2;
    static constexpr int32_t DEFAULT_MUSIC = 0;
    static constexpr int32_t DEFAULT_SFX = 60;

    static QuarloStateController& Instance();

    // Takes the prefix of a signed-in user at once and follows every later
    // login (a login action at priority 100 of the user controller, when one
    // exists).
    QuarloStateController();
    ~QuarloStateController();
    QuarloStateController(const QuarloStateController&) = delete;
    QuarloStateController& operator=(const QuarloStateController&) = delete;

    // Held once known; else the stored "device_id"; else made and stored.
    const std::string& GetDeviceId();
    // The system's unique device identifier; empty when the system has none.
    std::string GetVendorId() const;
    int32_t GetPlatformCode() const { return PLATFORM_CODE; }
    // The stored percent under the prefix + "Music" (default 0) / 100.
    float GetMusicSetting() const;
    // The stored percent under the prefix + "SFX" (default 60) / 100.
    float GetSFXSetting() const;
    void SetAppleUserValue(const std::string& key, const std::string& value);
    // The stored text, empty when none.
    std::string GetAppleUserValue(const std::string& key) const;

    // The per-user prefix: the user id in decimal and "_", or empty.
    const std::string& UserPrefix() const { return user_id; }

private:
    void TakeUserFrom(QuarloUserController& controller);

    std::string m_deviceId;
    std::string user_id;
    LoginActionRegistration m_onLogin;
};
