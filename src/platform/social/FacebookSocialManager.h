#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "device/SocialSignIn.h"
#include "engine/tasks/Task.h"
#include "platform/social/QuarloSocialManagerBase.h"

// The Facebook sign-in: brings the SDK up once per process, signs the player
// in (already logged in on the device, then the dialog-free login status,
// then Facebook's dialog), reads the id, names and e-mail with one Graph
// request, and remembers the id of the last sign-in under "LastKnownFBID".
//
// That stored id does not sign anybody in: when both logins fail it only
// keeps the was-connected flag, so that the next start tries again; nothing
// is sent for this run. The access token is held in the external user data,
// never stored and never logged.
//
// Main thread only.
class FacebookSocialManager : public QuarloSocialManagerBase {
public:
    static constexpr const char* PREFS_KEY = "QuarloFacebookLogin";
    static constexpr const char* LAST_KNOWN_FBID_KEY = "LastKnownFBID";
    static constexpr const char* USER_DETAILS_QUERY =
        "/me?fields=first_name,last_name,email,middle_name,gender";
    static constexpr const char* DEFAULT_READ_PERMISSION = "gaming_profile";

    FacebookSocialManager();

    // Already logged in on the device, else the quick login, else the
    // prompt login without permissions; the flag follows the outcome (kept
    // at 1 when a last known id is stored).
    engine::Task<bool> TryFullLogin() override;
    // The login status of this device, without a dialog.
    engine::Task<bool> TryQuickLogin() override;
    // Facebook's dialog asking for "gaming_profile".
    engine::Task<bool> TryPromptLogin() override;
    // Facebook's dialog asking for permissions (no Init of its own); the
    // callback (may be empty) gets the result.
    engine::Task<bool> TryPromptLogin(std::function<void(bool)> loginCallback,
                                      std::vector<std::string> permissions);
    // "LastKnownFBID" emptied, Facebook logged out, then the base logout.
    void Logout() override;
    std::string WasConnectedPrefsKey() const override { return PREFS_KEY; }

    // Brings the SDK up unless this process already did.
    engine::Task<void> Init();
    // The SDK's initialisation, then ActivateApp when it came up.
    engine::Task<void> InitTask();
    // Reports the app's activation; initialised from then on.
    void ActivateApp();
    bool IsInitialized() const { return isInitialized; }

private:
    enum class ResultKind { Login, Graph };

    engine::Task<device::SignInResult> PerformQuickLogin();
    engine::Task<device::SignInResult> PerformPromptLogin(std::vector<std::string> permissions);
    // The user details, then "LastKnownFBID" and the token of the result.
    engine::Task<bool> FinalizeLogin(device::SignInResult result);
    // Whether a login result can sign the player in: no error, not
    // cancelled, a token, and the SDK logged in. The reason of a refusal is
    // a Debug line.
    bool ValidateResult(const device::SignInResult& result);
    // The same checks for a Graph answer (a JSON null or an "error" member
    // is an error).
    bool ValidateResult(const engine::Json& answer);
    bool ValidateOutcome(const std::string& error, bool cancelled, bool missingToken);
    engine::Task<bool> QueryAndStoreUserDetails();
    engine::Task<bool> QueryUserDetails();
    // The Graph answer of a GET request, or null when it is not valid.
    engine::Task<engine::Json> SendApiRequest(std::string query);

    bool isInitialized = false;
};
