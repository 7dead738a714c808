#pragma once

#include <string>

#include "device/SocialSignIn.h"
#include "engine/tasks/Task.h"
#include "platform/social/QuarloSocialManagerBase.h"

// The Apple sign-in: the quick login, then the Apple ID login asking for the
// full name and the e-mail. Apple sends the names only at the first sign-in,
// so they are kept in the key-value store ("AppleUserId", "AppleFirstName",
// "AppleFamily", "AppleUserEmail") and the external user data is filled from
// there; the identity token stays in memory.
//
// Where the device has no Apple sign-in (this desktop), every login answers
// false and nothing is stored: there is no built-in test identity.
//
// Main thread only.
class AppleSocialManager : public QuarloSocialManagerBase {
public:
    static constexpr const char* PREFS_KEY = "QuarloAppleLogin";
    static constexpr const char* USER_ID_KEY = "AppleUserId";
    static constexpr const char* FIRST_NAME_KEY = "AppleFirstName";
    static constexpr const char* FAMILY_NAME_KEY = "AppleFamily";
    static constexpr const char* EMAIL_KEY = "AppleUserEmail";

    AppleSocialManager();

    // The quick login, else (where Apple's sign-in exists) the Apple ID
    // login.
    engine::Task<bool> TryFullLogin() override;
    // Whether the quick login signed the player in.
    engine::Task<bool> TryQuickLogin() override;
    // Whether the Apple ID login signed the player in.
    engine::Task<bool> TryPromptLogin() override;
    std::string WasConnectedPrefsKey() const override { return PREFS_KEY; }

    // What a login's answer leads to: LoginSuccess or LoginFailed, nothing
    // (a Debug line) where Apple's sign-in does not exist.
    engine::Task<void> PerformQuickLogin();
    engine::Task<void> PerformPromptLogin();
    void LoginSuccess(const device::SignInResult& credential);
    // The Warn line with the error's code and description; signed out.
    void LoginFailed(const device::SignInResult& error);
    // The stored values from the credential, then signed in when it carries
    // a user and a token.
    void FinalizeLogin(const device::SignInResult& credential);
    // Stores the user id; the names and e-mail (and the flag 1) only when
    // Apple sent them.
    void UpdateStoredAppleValues(const device::SignInResult& credential);
    // Signed in (filled from the stored values) or signed out.
    void FinishedAppleSignIn(bool success);

private:
    void Answered(const device::SignInResult& answer);

    // Whether the device's last answer said Apple's sign-in does not exist.
    bool m_notAvailable = false;
};
