#include "platform/user/QuarloStateController.h"

#include "device/Services.h"
#include "engine/storage/Prefs.h"
#include "platform/locator/QO.h"
#include "platform/user/DeviceIdentity.h"

QuarloStateController& QuarloStateController::Instance() {
    return QO::C().Get<QuarloStateController>();
}

QuarloStateController::QuarloStateController() {
    if (QuarloUserController* controller = QuarloUserController::Instance())
        TakeUserFrom(*controller);
    m_onLogin.Register([this](const Response&) {
        if (QuarloUserController* users = QuarloUserController::Instance())
            TakeUserFrom(*users);
    });
}

QuarloStateController::~QuarloStateController() = default;

void QuarloStateController::TakeUserFrom(QuarloUserController& controller) {
    if (const QuarloUserModel* user = controller.UserModel())
        user_id = std::to_string(user->ID()) + "_";
}

const std::string& QuarloStateController::GetDeviceId() {
    if (m_deviceId.empty())
        m_deviceId = DeviceIdentity::ReadOrCreate();
    return m_deviceId;
}

std::string QuarloStateController::GetVendorId() const {
    std::string id = device::Services::Current().System->DeviceUniqueId();
    return id == "n/a" ? std::string() : id;
}

float QuarloStateController::GetMusicSetting() const {
    return static_cast<float>(engine::Prefs::Store().GetInt(user_id + "Music", DEFAULT_MUSIC)) /
           100.0f;
}

float QuarloStateController::GetSFXSetting() const {
    return static_cast<float>(engine::Prefs::Store().GetInt(user_id + "SFX", DEFAULT_SFX)) / 100.0f;
}

void QuarloStateController::SetAppleUserValue(const std::string& key, const std::string& value) {
    engine::Prefs::Store().SetString(key, value);
}

std::string QuarloStateController::GetAppleUserValue(const std::string& key) const {
    return engine::Prefs::Store().GetString(key);
}
