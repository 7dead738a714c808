#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "engine/tasks/Task.h"

namespace device {

enum class SignInStatus { Success, Cancelled, Failed, NotAvailable };

// The answer of a social sign-in call. On success it carries the provider's
// token (Facebook access token, Google id token, Apple identity token) so
// that the game server can verify the account itself; the app never trusts
// the user id alone. The token is a secret: hold it in memory, never store
// or log it.
struct SignInResult {
    SignInStatus Status = SignInStatus::NotAvailable;
    // Why it did not succeed; "not available" when the platform has no such
    // provider.
    std::string Error = "not available";
    // The provider's own code of the failure (0 when it gives none).
    int32_t ErrorCode = 0;
    std::string UserId;
    // The player's names as the provider gives them; empty when it sent
    // none (Apple sends them only at the first sign-in).
    std::string GivenName;
    std::string FamilyName;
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
    // Whether the SDK came up.
    virtual engine::Task<bool> FacebookInitialize() = 0;
    virtual void FacebookActivateApp() = 0;
    virtual bool FacebookIsLoggedIn() = 0;
    // The access token of the user logged in on this device (Success with
    // UserId and Token), NotAvailable when nobody is.
    virtual SignInResult FacebookCurrentAccessToken() = 0;
    // The login status of this device, without any dialog.
    virtual engine::Task<SignInResult> FacebookRetrieveLoginStatus() = 0;
    // A login through Facebook's dialog, asking for the read permissions.
    virtual engine::Task<SignInResult> FacebookLogIn(std::vector<std::string> permissions) = 0;
    // The Graph API answer for path, or a JSON null when it failed.
    virtual engine::Task<engine::Json> FacebookGraphRequest(std::string path) = 0;
    virtual void FacebookLogOut() = 0;

    // Google.
    virtual void GoogleConfigure(const std::string& webClientId, bool requestIdToken) = 0;
    // The SDK's own debug log.
    virtual void GoogleEnableDebugLogging(bool on) = 0;
    virtual engine::Task<SignInResult> GoogleSignInSilently() = 0;
    virtual engine::Task<SignInResult> GoogleSignIn() = 0;
    virtual engine::Task<SignInResult> GoogleSignOut() = 0;

    // Apple.
    virtual engine::Task<SignInResult> AppleQuickLogin() = 0;
    // A login with the Apple ID, asking for the full name and the e-mail.
    virtual engine::Task<SignInResult> AppleLoginWithAppleId() = 0;
};

}  // namespace device
