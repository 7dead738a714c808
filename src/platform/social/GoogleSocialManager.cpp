/*
 * Turns a silent or interactive Google sign-in into a plain yes or no and fills externalUserData
 * on success. Both logins run through SignIn, which awaits the provider's task, lets
 * OnAuthenticationFinished judge it and writes the connection flag from that verdict. SetUserData
 * is reached only after every check has passed, so a refused sign-in leaves the earlier data as it
 * was. The provider is configured in the constructor, before any login can start.
 */
#include "platform/social/GoogleSocialManager.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/ServerEnvironment.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

namespace {

#ifdef GONDEL_DEV_TOOLS
constexpr bool PROVIDER_DEBUG_LOG = true;
#else
constexpr bool PROVIDER_DEBUG_LOG = false;
#endif

// Keeps "not given" apart from a real value: an empty family name becomes none, not an empty text.
std::optional<std::string> TextOrNone(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    return text;
}

}  // namespace

GoogleSocialManager::GoogleSocialManager() {
    // CurrentEnv may give null, in which case the client id is passed as empty text. The
    // environment is read only here, so this object does not follow a later change of it.
    const ServerEnvironment* env = QO::C().Env().CurrentEnv();
    Provider().GoogleConfigure(env != nullptr ? env->GoogleDetails().webClientId : std::string(),
                               true);
    Provider().GoogleEnableDebugLogging(PROVIDER_DEBUG_LOG);
}

engine::Task<bool> GoogleSocialManager::TryFullLogin() {
    auto quick = TryQuickLogin();
    if (co_await quick)
        co_return true;
    auto prompt = TryPromptLogin();
    const bool result = co_await prompt;
    // SignIn skips its own flag update when an exception reaches its outer handlers. Writing the
    // result here makes the flag false in that case too.
    UpdateConnectionPrefs(result);
    co_return result;
}

engine::Task<bool> GoogleSocialManager::TryQuickLogin() {
    return SignIn(true);
}

engine::Task<bool> GoogleSocialManager::TryPromptLogin() {
    return SignIn(false);
}

engine::Task<bool> GoogleSocialManager::SignIn(bool quick) {
    bool result = false;
    if (quick)
        QuarloLogger::Debug("Attempting Google quick login");
    else
        QuarloLogger::Info("Attempting Google prompt login");
    try {
        // The provider may also throw while starting the task; that goes to the outer handlers,
        // which leave result false.
        engine::Task<device::SignInResult> signIn =
            quick ? Provider().GoogleSignInSilently() : Provider().GoogleSignIn();
        // The outcome, faulted or not, is for OnAuthenticationFinished to read.
        try {
            // A copy is awaited so that signIn itself can still be inspected afterwards. The empty
            // handler lets a faulted or cancelled task go on to the check below.
            auto finished = signIn;
            co_await finished;
        } catch (...) {
        }
        result = OnAuthenticationFinished(signIn);
        // A refused quick login therefore clears the flag, and a prompt login that succeeds
        // afterwards sets it again.
        UpdateConnectionPrefs(result);
    } catch (const engine::OperationCanceled&) {
        QuarloLogger::Debug("User cancelled sign in.");
    } catch (const std::exception& e) {
        QuarloLogger::Error(std::string("Exception was throw during sign in.\n") + e.what());
    }
    co_return result;
}

bool GoogleSocialManager::OnAuthenticationFinished(const engine::Task<device::SignInResult>& task) {
    // Fault and cancellation are ruled out first, because Result below is meant for a task that
    // ended with a value.
    if (task.IsFaulted()) {
        OutputTaskExceptions(task);
        return false;
    }
    if (task.IsCanceled()) {
        QuarloLogger::Error("Login task canceled");
        return false;
    }
    const device::SignInResult& user = task.Result();
    // Success is the one status that leaves the switch; the id and token checks after it still
    // apply.
    switch (user.Status) {
        case device::SignInStatus::Failed:
            OutputTaskExceptions(task);
            return false;
        case device::SignInStatus::Cancelled:
            QuarloLogger::Debug("User cancelled sign in.");
            return false;
        case device::SignInStatus::NotAvailable:
            QuarloLogger::Debug("Google sign-in is not available on this device");
            return false;
        case device::SignInStatus::Success:
            break;
    }
    if (GeneralUtilities::IsEmptyOrWhiteSpace(user.UserId)) {
        QuarloLogger::Error("Could not fetch user data");
        return false;
    }
    if (GeneralUtilities::IsEmptyOrWhiteSpace(user.Token)) {
        // Without the ID token the server cannot verify the account.
        QuarloLogger::Info("Google sign-in gave no ID token; not signed in");
        return false;
    }
    SetUserData(user);
    return true;
}

void GoogleSocialManager::OutputTaskExceptions(const engine::Task<device::SignInResult>& task) {
    // These two lines go to the engine's log, past the platform logger's
    // level.
    if (task.IsFaulted()) {
        std::string text = "unknown";
        try {
            // Rethrowing is the way to reach the text behind an exception pointer. Something not
            // derived from std::exception keeps the text "unknown".
            std::rethrow_exception(task.GetException());
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
        }
        engine::Log::Info("Unexpected Exception" + text);
        return;
    }
    // Reached for a task that ended normally with status Failed. With ErrorCode 7 and Error "x"
    // the line reads "Sign In Error '7' - x".
    const device::SignInResult& error = task.Result();
    engine::Log::Error("Sign In Error '" + std::to_string(error.ErrorCode) + "' - " + error.Error);
}

void GoogleSocialManager::SetUserData(const device::SignInResult& user) {
    externalUserData.SignedIn = true;
    // The id and token are stored without TextOrNone, since OnAuthenticationFinished has already
    // refused blank ones.
    externalUserData.UserID = user.UserId;
    externalUserData.FirstName = TextOrNone(user.GivenName);
    externalUserData.LastName = TextOrNone(user.FamilyName);
    externalUserData.Email = TextOrNone(user.Email);
    externalUserData.Token = user.Token;
}

void GoogleSocialManager::Logout() {
    // The sign-out is started but not awaited, so the base logout runs without waiting for Google.
    // The handler covers a throw while starting it, which would otherwise skip the base logout.
    try {
        // The sign-out's answer changes nothing here.
        engine::Forget(Provider().GoogleSignOut(), "GoogleSocialManager.Logout");
    } catch (...) {
        QuarloLogger::Info("The Google sign-out failed with an exception");
    }
    QuarloSocialManagerBase::Logout();
}
