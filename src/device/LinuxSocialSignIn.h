#pragma once

#include "device/SocialSignIn.h"

namespace device {

// The desktop has no social sign-in: every call answers "not available"
// (SignInStatus::NotAvailable), nobody is ever logged in, and Graph requests
// give null.
class LinuxSocialSignIn : public SocialSignIn {
public:
    engine::Task<bool> FacebookInitialize() override;
    void FacebookActivateApp() override {}
    bool FacebookIsLoggedIn() override { return false; }
    SignInResult FacebookCurrentAccessToken() override { return {}; }
    engine::Task<SignInResult> FacebookRetrieveLoginStatus() override;
    engine::Task<SignInResult> FacebookLogIn(std::vector<std::string> permissions) override;
    engine::Task<engine::Json> FacebookGraphRequest(std::string path) override;
    void FacebookLogOut() override {}
    void GoogleConfigure(const std::string& webClientId, bool requestIdToken) override;
    void GoogleEnableDebugLogging(bool) override {}
    engine::Task<SignInResult> GoogleSignInSilently() override;
    engine::Task<SignInResult> GoogleSignIn() override;
    engine::Task<SignInResult> GoogleSignOut() override;
    engine::Task<SignInResult> AppleQuickLogin() override;
    engine::Task<SignInResult> AppleLoginWithAppleId() override;
};

}  // namespace device
