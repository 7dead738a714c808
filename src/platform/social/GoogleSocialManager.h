#pragma once

#include <string>

#include "device/SocialSignIn.h"
#include "engine/tasks/Task.h"
#include "platform/social/QuarloSocialManagerBase.h"

// The Google sign-in: configured at construction with the current server
// environment's web client id and an ID-token request; the silent sign-in,
// then the interactive one. A sign-in counts only with the ID token, which
// the login sends next to the Google user id.
//
// The SDK's own debug log is on in development builds only. Main thread
// only.
class GoogleSocialManager : public QuarloSocialManagerBase {
public:
    static constexpr const char* PREFS_KEY = "QuarloGoogleLogin";

    GoogleSocialManager();

    // The quick login (which stores its flag), else the prompt login, whose
    // result is stored as the flag.
    engine::Task<bool> TryFullLogin() override;
    // The silent sign-in; the flag follows its result.
    engine::Task<bool> TryQuickLogin() override;
    // The interactive sign-in; the flag follows its result.
    engine::Task<bool> TryPromptLogin() override;
    // Signs out of Google, then the base logout.
    void Logout() override;
    std::string WasConnectedPrefsKey() const override { return PREFS_KEY; }

    // Whether the finished sign-in signed the player in (then SetUserData);
    // each other outcome is logged.
    bool OnAuthenticationFinished(const engine::Task<device::SignInResult>& task);
    // The fault of a sign-in, on the engine's own log.
    void OutputTaskExceptions(const engine::Task<device::SignInResult>& task);
    // Signed in with the user's id, names, e-mail and ID token.
    void SetUserData(const device::SignInResult& user);

private:
    engine::Task<bool> SignIn(bool quick);
};
