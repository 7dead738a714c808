#pragma once

#include <cstdint>
#include <utility>

#include "engine/events/Event.h"
#include "platform/user/QuarloUserController.h"

// One entry of the user controller's run-on-login list that its owner can
// renew: Register removes the entry it made before, so a set-up that runs
// again (a second Init, a reload) leaves exactly one. The destructor removes
// it too, so an owner that goes away is never called.
//
//   m_onLogin.Register([this](const Response& r) { ReadBonusData(r); });
//
// This is the one way a login hook reaches the user controller: a hook set
// up before the controller exists (a scene component of the loader, a
// start-up state that runs early) waits for it and registers the moment the
// platform makes it, so no hook is lost to the order of the start-up.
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
    // controller (it runs at once when a login has already completed), or,
    // without one yet, with the next one made. False, with nothing
    // registered, when the action is empty.
    bool Register(QuarloUserController::LoginAction action,
                  uint16_t priority = QuarloUserController::DEFAULT_PRIORITY) {
        return Add(std::move(action), priority, false);
    }
    // The same for an action that runs once, at the next completed login
    // (QuarloUserController::RunOnceOnLogin).
    bool RegisterOnce(QuarloUserController::LoginAction action,
                      uint16_t priority = QuarloUserController::DEFAULT_PRIORITY) {
        return Add(std::move(action), priority, true);
    }

    // Removes the entry, or stops waiting for a controller. Called from the
    // action's own first run (a login already held runs it inside Register),
    // it removes the entry as soon as the controller has handed out its id.
    void Remove() {
        m_waiting.Reset();
        if (m_adding) {
            m_removedWhileAdding = true;
            return;
        }
        if (m_id != 0 && m_users != nullptr && QuarloUserController::Instance() == m_users)
            m_users->RemoveRunOnLogin(m_id);
        m_id = 0;
        m_users = nullptr;
    }

    // Registered with a controller, or waiting for one.
    bool Registered() const { return m_id != 0 || m_waiting.Id().value != 0; }

private:
    bool Add(QuarloUserController::LoginAction action, uint16_t priority, bool once) {
        Remove();
        if (!action)
            return false;
        if (QuarloUserController* users = QuarloUserController::Instance()) {
            AddTo(*users, std::move(action), priority, once);
            return true;
        }
        m_waiting = QuarloUserController::OnInstanceMade().AddScoped(
            [this, action = std::move(action), priority, once](QuarloUserController& users) {
                QuarloUserController::LoginAction kept = action;
                m_waiting.Reset();
                AddTo(users, std::move(kept), priority, once);
            });
        return true;
    }

    void AddTo(QuarloUserController& users, QuarloUserController::LoginAction action,
               uint16_t priority, bool once) {
        m_users = &users;
        m_adding = true;
        m_removedWhileAdding = false;
        m_id = once ? users.RunOnceOnLogin(std::move(action), priority)
                    : users.RunOnLogin(std::move(action), priority);
        m_adding = false;
        if (m_removedWhileAdding)
            Remove();
        if (m_id == 0)
            m_users = nullptr;
    }

    engine::ScopedSubscription m_waiting;
    QuarloUserController* m_users = nullptr;
    QuarloUserController::LoginActionId m_id = 0;
    bool m_adding = false;
    bool m_removedWhileAdding = false;
};
