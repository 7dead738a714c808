#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "platform/config/QuarloConfigComponentAwaiter.h"
#include "platform/user/LoginActionRegistration.h"

namespace engine {
class Text;
}

// The QA panel's information line: the app version at once, then the
// server environment once the configuration is loaded (rewritten on every
// change of environment) and the user id once the player is signed in.
// Both the environment listener and the login action go when the panel is
// destroyed, so a later change or login never reaches a dead panel.
class QAPanelInfoView : public QuarloConfigComponentAwaiter {
public:
    static constexpr const char* NO_USER_LOGGED = "UserID: N/A";
    static constexpr const char* APP_VERSION_PREFIX = "App Version: ";
    static constexpr const char* LOADING = "Loading...";
    static constexpr const char* USER_ID_PREFIX = "UserID: ";
    static constexpr uint16_t LOGIN_PRIORITY = 100;

    engine::Ref<engine::Text> appVersionText;
    engine::Ref<engine::Text> currentEnv;
    engine::Ref<engine::Text> userIDText;

protected:
    void Start() override;
    void OnQuarloConfigLoaded() override;
    void Destroyed() override;

private:
    void ShowCurrentEnv();
    void ShowUserId();

    engine::ScopedSubscription m_envChange;
    LoginActionRegistration m_onLogin;
};
