/*
 * Runs a Facebook login as a chain of awaited steps: bring the SDK up, obtain a sign-in result,
 * validate it, read the profile through a Graph request, then keep the id and token. The quick and
 * prompt logins both end in FinalizeLogin, and login results and Graph answers alike are judged by
 * ValidateOutcome. The steps share externalUserData: QueryUserDetails fills the profile and
 * FinalizeLogin adds the token. TryFullLogin alone sets SignedIn and the connection flag here, so
 * the two shorter logins only report whether they worked.
 */
#include "platform/social/FacebookSocialManager.h"

#include <optional>
#include <utility>

#include "device/SocialSignIn.h"
#include "engine/storage/Prefs.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// A Graph field as text; none when absent or null.
std::optional<std::string> FieldText(const engine::Json& answer, const char* key) {
    // The presence test has to come first, because the index on a const value must not be used
    // with a missing key.
    if (!answer.contains(key) || answer[key].is_null())
        return std::nullopt;
    const engine::Json& value = answer[key];
    // A value that is not a string is kept as its JSON text, so an id sent as the number 123
    // becomes "123" instead of making get throw.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

FacebookSocialManager::FacebookSocialManager() = default;

engine::Task<void> FacebookSocialManager::Init() {
    // The flag turns true only in ActivateApp, so after a failed start the next call tries the SDK
    // again.
    if (isInitialized)
        co_return;
    auto init = InitTask();
    co_await init;
}

engine::Task<void> FacebookSocialManager::InitTask() {
    QuarloLogger::Debug("Facebook initializing");
    auto initialize = Provider().FacebookInitialize();
    const bool up = co_await initialize;
    // A failed start is only logged and the task still ends normally. Callers get no result from
    // Init; the login checks that follow decide the outcome.
    if (up) {
        ActivateApp();
        co_return;
    }
    QuarloLogger::Debug("Failed to Initialize the Facebook SDK");
}

void FacebookSocialManager::ActivateApp() {
    QuarloLogger::Debug("Facebook initialized, activating app");
    Provider().FacebookActivateApp();
    // Set last: if the activation throws, the SDK still counts as not initialised and the next
    // Init repeats the whole start.
    isInitialized = true;
}

engine::Task<bool> FacebookSocialManager::TryFullLogin() {
    QuarloLogger::Debug("Attempting full login sequence.");
    auto init = Init();
    co_await init;
    QuarloLogger::Debug("Checking credentials.");
    // A session already on the device skips both logins, but it still needs a profile and a token.
    // When either is missing, control falls through to the quick login below.
    if (Provider().FacebookIsLoggedIn()) {
        QuarloLogger::Debug("Detected as logged in after init, requesting user details.");
        auto details = QueryAndStoreUserDetails();
        const bool queried = co_await details;
        // Signed in only with the device's token of this run.
        const device::SignInResult session = Provider().FacebookCurrentAccessToken();
        externalUserData.SignedIn =
            queried && session.Succeeded() && !GeneralUtilities::IsEmptyOrWhiteSpace(session.Token);
        if (externalUserData.SignedIn) {
            externalUserData.Token = session.Token;
            UpdateConnectionPrefs(true);
            co_return true;
        }
    }
    auto quick = TryQuickLogin();
    // On true, FinalizeLogin has already put the token in externalUserData, so only the flag is
    // left to write.
    externalUserData.SignedIn = co_await quick;
    if (externalUserData.SignedIn) {
        UpdateConnectionPrefs(true);
        co_return true;
    }
    // The two arguments pick the overload with a callback: an empty callback, which is skipped,
    // and an empty permission list.
    auto prompt = TryPromptLogin({}, {});
    externalUserData.SignedIn = co_await prompt;
    if (externalUserData.SignedIn) {
        UpdateConnectionPrefs(true);
        co_return true;
    }
    // Dropped before the stored id is looked at, so both failing exits below leave no token
    // behind. SignedIn is already false from the prompt login.
    externalUserData.Token.reset();
    if (GeneralUtilities::IsEmptyOrWhiteSpace(
            engine::Prefs::Store().GetString(LAST_KNOWN_FBID_KEY))) {
        UpdateConnectionPrefs(false);
        co_return false;
    }
    // Facebook could not be reached (or the player said no): the link stays
    // for the next start, but an id without a token of this run is not a
    // sign-in.
    QuarloLogger::Debug("Both logins failed, keeping the connection of the last known user id");
    UpdateConnectionPrefs(true);
    co_return false;
}

engine::Task<bool> FacebookSocialManager::TryQuickLogin() {
    QuarloLogger::Debug("Attempting quick login");
    auto perform = PerformQuickLogin();
    device::SignInResult result = co_await perform;
    auto finalize = FinalizeLogin(std::move(result));
    const bool success = co_await finalize;
    QuarloLogger::DebugFormat("Quick login success {0}", success);
    co_return success;
}

engine::Task<bool> FacebookSocialManager::TryPromptLogin() {
    QuarloLogger::Debug("Attempting prompt login");
    auto perform = PerformPromptLogin({DEFAULT_READ_PERMISSION});
    device::SignInResult result = co_await perform;
    auto finalize = FinalizeLogin(std::move(result));
    co_return co_await finalize;
}

engine::Task<bool> FacebookSocialManager::TryPromptLogin(std::function<void(bool)> loginCallback,
                                                         std::vector<std::string> permissions) {
    auto perform = PerformPromptLogin(std::move(permissions));
    device::SignInResult result = co_await perform;
    auto finalize = FinalizeLogin(std::move(result));
    const bool success = co_await finalize;
    // Called for failure as well as success, and before the awaiting caller resumes.
    if (loginCallback)
        loginCallback(success);
    co_return success;
}

void FacebookSocialManager::Logout() {
    // Emptied before the SDK is called, so even if that call throws, a later failed TryFullLogin
    // finds no id and clears the connection flag.
    engine::Prefs::Store().SetString(LAST_KNOWN_FBID_KEY, "");
    try {
        Provider().FacebookLogOut();
    } catch (...) {
        // Signed out here all the same.
        QuarloLogger::Info("The Facebook log-out failed with an exception");
    }
    QuarloSocialManagerBase::Logout();
}

engine::Task<device::SignInResult> FacebookSocialManager::PerformQuickLogin() {
    auto init = Init();
    co_await init;
    auto status = Provider().FacebookRetrieveLoginStatus();
    co_return co_await status;
}

engine::Task<device::SignInResult> FacebookSocialManager::PerformPromptLogin(
    std::vector<std::string> permissions) {
    // Init is not awaited here; in TryFullLogin it has already run by this point.
    auto login = Provider().FacebookLogIn(std::move(permissions));
    co_return co_await login;
}

// Takes the result by value, so the coroutine owns it while it waits for the Graph answer and can
// still read the id and token afterwards.
engine::Task<bool> FacebookSocialManager::FinalizeLogin(device::SignInResult result) {
    if (!ValidateResult(result))
        co_return false;
    auto details = QueryAndStoreUserDetails();
    const bool queried = co_await details;
    if (queried) {
        // Stored only after the details have arrived; a failed query leaves the previously stored
        // id as it was.
        engine::Prefs::Store().SetString(LAST_KNOWN_FBID_KEY, result.UserId);
        externalUserData.Token = result.Token;
    }
    co_return queried;
}

// Cancelled with an empty Error gives the reason "User cancelled login", but with an Error text
// the same status is reported as a login error.
bool FacebookSocialManager::ValidateResult(const device::SignInResult& result) {
    // Every login must bring a token: it is what lets the server verify the
    // link.
    return ValidateOutcome(result.Succeeded() ? std::string() : result.Error,
                           result.Status == device::SignInStatus::Cancelled,
                           GeneralUtilities::IsEmptyOrWhiteSpace(result.Token));
}

// Only the error text and the SDK's login state matter for a Graph answer.
// {"error":{"message":"expired"}} gives "expired", while {"error":{}} falls back to "Graph error".
bool FacebookSocialManager::ValidateResult(const engine::Json& answer) {
    std::string error;
    if (!answer.is_object())
        error = "no Graph answer";
    else if (answer.contains("error"))
        error = FieldText(answer["error"], "message").value_or("Graph error");
    return ValidateOutcome(error, false, false);
}

bool FacebookSocialManager::ValidateOutcome(const std::string& error, bool cancelled,
                                            bool missingToken) {
    QuarloLogger::DebugFormat("Facebook result arrived. Error: '{0}', cancelled: {1}", error,
                              cancelled);
    std::string reason;
    // The first match wins: error, then cancellation, then missing token. The SDK is asked for its
    // state only when all three have passed.
    if (!error.empty()) {
        reason = "Login Error: " + error;
    } else if (cancelled) {
        reason = "User cancelled login";
    } else if (missingToken) {
        reason = "Failed retrieving access token.";
    } else if (Provider().FacebookIsLoggedIn()) {
        QuarloLogger::Debug("Credentials successfully validated.");
        return true;
    } else {
        reason = "Login failed due to undetermined reason";
    }
    QuarloLogger::Debug(reason);
    return false;
}

engine::Task<bool> FacebookSocialManager::QueryAndStoreUserDetails() {
    auto query = QueryUserDetails();
    const bool queried = co_await query;
    if (queried)
        QuarloLogger::Debug("Query successful, facebook ID: " +
                            externalUserData.UserID.value_or(""));
    else
        QuarloLogger::Debug("Failed querying user details from facebook");
    co_return queried;
}

engine::Task<bool> FacebookSocialManager::QueryUserDetails() {
    auto request = SendApiRequest(USER_DETAILS_QUERY);
    const engine::Json answer = co_await request;
    // Null is how SendApiRequest reports a refused answer. Leaving here keeps the earlier contents
    // of externalUserData untouched.
    if (answer.is_null())
        co_return false;
    // Each field is overwritten, and one absent from the answer becomes none, so no value of an
    // earlier query survives a new one.
    externalUserData.UserID = FieldText(answer, "id");
    externalUserData.FirstName = FieldText(answer, "first_name");
    externalUserData.LastName = FieldText(answer, "last_name");
    externalUserData.MiddleName = FieldText(answer, "middle_name");
    externalUserData.Email = FieldText(answer, "email");
    // "gender" is asked for, but the game keeps nothing of it.
    co_return true;
}

engine::Task<engine::Json> FacebookSocialManager::SendApiRequest(std::string query) {
    auto request = Provider().FacebookGraphRequest(std::move(query));
    engine::Json answer = co_await request;
    if (!ValidateResult(answer))
        co_return engine::Json();
    co_return answer;
}
