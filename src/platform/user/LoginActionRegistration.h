#pragma once

#include <cstdint>
#include <utility>

#include "platform/user/QuarloUserController.h"

// One entry of the user controller's run-on-login list that its owner can
// renew: Register removes the entry it made before, so a set-up that runs
// again (a second Init, a reload) leaves exactly one. The destructor removes
// it too, so an owner that goes away is never called.
//
//   m_onLogin.Register([this](const Response& r) { ReadBonusData(r); });
//
// The entry belongs to the controller that was current when it was made; it
// is removed only while that controller is still the current one (a world
// that ended took the list with it). Main thread only.
class LoginActionRegistration {
public:
    LoginActionRegistration() = default;
    ~LoginActionRegistration() { Remove(); }
    LoginActionRegistration(const LoginActionRegistration&) = delete;
    LoginActionRegistration& operator=(const LoginActionRegistration&) = delete;

    // Removes the earlier entry, then registers action with the current user
    // controller (it runs at once when a login has already completed). False,
    // with nothing registered, when there is no user controller or the
    // action is empty.
    bool Register(QuarloUserController::LoginAction action,
                  uint16_t priority = QuarloUserController::DEFAULT_PRIORITY) {
        Remove();
        QuarloUserController* users = QuarloUserController::Instance();
        if (users == nullptr)
            return false;
        m_users = users;
        m_id = users->RunOnLogin(std::move(action), priority);
        if (m_id == 0)
            m_users = nullptr;
        return m_id != 0;
    }

    // Removes the entry, when there is one.
    void Remove() {
        if (m_id != 0 && m_users != nullptr && QuarloUserController::Instance() == m_users)
            m_users->RemoveRunOnLogin(m_id);
        m_id = 0;
        m_users = nullptr;
    }

    bool Registered() const { return m_id != 0; }

private:
    QuarloUserController* m_users = nullptr;
    QuarloUserController::LoginActionId m_id = 0;
};
