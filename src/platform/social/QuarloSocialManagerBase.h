#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "platform/user/QuarloExternalUserData.h"

namespace device {
class SocialSignIn;
}

// The sign-in of one social service: its provider's logins fill the
// service's external user data, and a was-connected flag in the device's
// key-value store (integer 1 or 0 under WasConnectedPrefsKey) remembers
// whether the player had linked it, so that the next start signs in again.
//
// The data is signed in only when the provider signed the player in during
// this run and gave a token; nothing of the sign-in survives a restart but
// the flag and what a manager stores of its own. Every outside call goes
// through the installed device::SocialSignIn.
//
// Owned by the social controller. Main thread only.
class QuarloSocialManagerBase {
public:
    virtual ~QuarloSocialManagerBase() = default;
    QuarloSocialManagerBase(const QuarloSocialManagerBase&) = delete;
    QuarloSocialManagerBase& operator=(const QuarloSocialManagerBase&) = delete;

    // The service's data; lives as long as the manager.
    const QuarloExternalUserData& ExternalUserData() const { return externalUserData; }

    // The whole sign-in (what start-up and connecting run): true when signed
    // in.
    virtual engine::Task<bool> TryFullLogin() = 0;
    // A sign-in that shows no dialog.
    virtual engine::Task<bool> TryQuickLogin() = 0;
    // A sign-in through the service's own dialog.
    virtual engine::Task<bool> TryPromptLogin() = 0;
    // Signs out: the data cleared (token included) and the flag 0.
    virtual void Logout();
    // Whether the stored flag is 1 (absent reads 0).
    virtual bool WasConnected();
    // Stores the flag: 1 for true, 0 for false.
    virtual void UpdateConnectionPrefs(bool wasConnected);
    // The flag's key in the key-value store.
    virtual std::string WasConnectedPrefsKey() const = 0;
    // Signed out for this run (data and token cleared), the flag kept: a
    // sign-in that broke off is tried again at the next start.
    void ForgetSignIn() { externalUserData.ClearData(); }

protected:
    QuarloSocialManagerBase() = default;

    // The installed sign-in providers.
    static device::SocialSignIn& Provider();

    QuarloExternalUserData externalUserData;
};
