#pragma once

#include <cstdint>

#include "platform/user/LoginActionRegistration.h"

class QuarloPlatformUserModel;
class Response;

// The persistent root's copy of the signed-in platform user: QuarloUser is
// QO::M().User() as of the last login (its OnLogin runs after every login,
// priority 100, from construction until destruction). Main thread only.
class CoreUserController {
public:
    static constexpr uint16_t LOGIN_PRIORITY = 100;

    CoreUserController();
    virtual ~CoreUserController();
    CoreUserController(const CoreUserController&) = delete;
    CoreUserController& operator=(const CoreUserController&) = delete;

    // The user controller's model; null before the first login.
    QuarloPlatformUserModel* QuarloUser = nullptr;

    // QuarloUser := QO::M().User().
    virtual void OnLogin(const Response& response);

private:
    LoginActionRegistration m_onLogin;
};
