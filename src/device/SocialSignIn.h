#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "engine/tasks/Task.h"

namespace device {

enum class SignInStatus { Success, Cancelled, Failed, NotAvailable };

// The answer of a social sign-in call. On success it carries the provider's
// token (Facebook access token, Google id token, Apple identity token) so
// that the game server can verify the account itself; the app never trusts
// the user id alone.
struct SignInResult {
    SignInStatus Status = SignInStatus::NotAvailable;
    // Why it did not succeed; "not available" when the platform has no such
    // provider.
    std::string Error = "not available";
    std::string UserId;
    std::string Name;
    std::string Email;
    std::string Token;

    bool Succeeded() const { return Status == SignInStatus::Success; }
};

// Sign-in with the player's Facebook, Google and Apple accounts. Every
// operation answers; none throws. Main thread only.
class SocialSignIn {
public:
    virtual ~SocialSignIn() = default;

    // Facebook.
    virtual engine::Task<bool> FacebookInitialize() = 0;
    virtual void FacebookActivateApp() = 0;
    virtual bool FacebookIsLoggedIn() = 0;
    virtual engine::Task<SignInResult> FacebookLogIn(std::vector<std::string> permissions) = 0;
    // The Graph API answer for path, or a JSON null when it failed.
    virtual engine::Task<engine::Json> FacebookGraphRequest(std::string path) = 0;
    virtual void FacebookLogOut() = 0;

    // Google.
    virtual void GoogleConfigure(const std::string& webClientId, bool requestIdToken) = 0;
    virtual engine::Task<SignInResult> GoogleSignInSilently() = 0;
    virtual engine::Task<SignInResult> GoogleSignIn() = 0;
    virtual engine::Task<SignInResult> GoogleSignOut() = 0;

    // Apple.
    virtual engine::Task<SignInResult> AppleQuickLogin() = 0;
    virtual engine::Task<SignInResult> AppleLoginWithAppleId() = 0;
};

}  // namespace device
