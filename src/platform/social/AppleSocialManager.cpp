/*
 * Runs the Apple sign-in flow and copies its outcome into externalUserData. The quick and prompt
 * logins each await the provider and pass the answer to Answered, which sorts it into not
 * available, success or failure. On success FinalizeLogin stores the credential's values before
 * FinishedAppleSignIn reads them back, so that order must hold.
 */
#include "platform/social/AppleSocialManager.h"

#include <optional>

#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloStateController.h"

namespace {

// Turns an empty stored value into nullopt, so externalUserData shows a missing name or e-mail as
// absent.
std::optional<std::string> Stored(const char* key) {
    std::string value = QuarloStateController::Instance().GetAppleUserValue(key);
    if (value.empty())
        return std::nullopt;
    return value;
}

}  // namespace

AppleSocialManager::AppleSocialManager() = default;

engine::Task<bool> AppleSocialManager::TryFullLogin() {
    auto quick = TryQuickLogin();
    if (co_await quick)
        co_return true;
    // Answered set this flag during the quick attempt just awaited; when Apple sign-in is not
    // available, the prompt is not tried.
    if (m_notAvailable)
        co_return false;
    auto prompt = TryPromptLogin();
    co_return co_await prompt;
}

engine::Task<bool> AppleSocialManager::TryQuickLogin() {
    auto perform = PerformQuickLogin();
    co_await perform;
    // The awaited task carries no value, so the outcome is read from externalUserData, and only
    // after the await.
    co_return externalUserData.SignedIn;
}

engine::Task<bool> AppleSocialManager::TryPromptLogin() {
    auto perform = PerformPromptLogin();
    co_await perform;
    co_return externalUserData.SignedIn;
}

engine::Task<void> AppleSocialManager::PerformQuickLogin() {
    QuarloLogger::Debug("Starting quick login with apple");
    auto login = Provider().AppleQuickLogin();
    const device::SignInResult answer = co_await login;
    Answered(answer);
}

engine::Task<void> AppleSocialManager::PerformPromptLogin() {
    QuarloLogger::Debug("Starting on-demand login with apple");
    auto login = Provider().AppleLoginWithAppleId();
    const device::SignInResult answer = co_await login;
    Answered(answer);
}

void AppleSocialManager::Answered(const device::SignInResult& answer) {
    // Assigned on each answer, so an earlier NotAvailable does not stick.
    m_notAvailable = answer.Status == device::SignInStatus::NotAvailable;
    if (m_notAvailable) {
        QuarloLogger::Debug("Not an Apple device");
        return;
    }
    if (answer.Succeeded())
        LoginSuccess(answer);
    else
        LoginFailed(answer);
}

void AppleSocialManager::LoginSuccess(const device::SignInResult& credential) {
    QuarloLogger::Debug("Login successful.");
    FinalizeLogin(credential);
}

void AppleSocialManager::LoginFailed(const device::SignInResult& error) {
    QuarloLogger::WarnFormat("Quick login with Apple failed. Error code: {0}, desc: {1}",
                             error.ErrorCode, error.Error);
    FinishedAppleSignIn(false);
}

void AppleSocialManager::FinalizeLogin(const device::SignInResult& credential) {
    UpdateStoredAppleValues(credential);
    // A credential without a user would sign in as whoever was stored
    // before; without a token the server could not verify it.
    const bool verified = !GeneralUtilities::IsEmptyOrWhiteSpace(credential.UserId) &&
                          !GeneralUtilities::IsEmptyOrWhiteSpace(credential.Token);
    externalUserData.Token = verified ? std::optional<std::string>(credential.Token) : std::nullopt;
    FinishedAppleSignIn(verified);
}

void AppleSocialManager::UpdateStoredAppleValues(const device::SignInResult& credential) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(credential.UserId)) {
        QuarloLogger::Info("Apple sign-in failed; the stored Apple values are not updated");
        return;
    }
    QuarloStateController& state = QuarloStateController::Instance();
    // Written before the name check below, so a repeat sign-in without user details still updates
    // the stored user.
    state.SetAppleUserValue(USER_ID_KEY, credential.UserId);
    // Apple sends the name only on the first authorization, so two empty names must not overwrite
    // the stored ones. One name is enough to go on: "Ada" with an empty family name stores both,
    // and Stored later reads the empty one as absent.
    if (credential.GivenName.empty() && credential.FamilyName.empty()) {
        QuarloLogger::Info(
            "Signed in with Apple, but Apple did not send new user details; the stored Apple "
            "values are not updated");
        return;
    }
    state.SetAppleUserValue(FIRST_NAME_KEY, credential.GivenName);
    state.SetAppleUserValue(FAMILY_NAME_KEY, credential.FamilyName);
    state.SetAppleUserValue(EMAIL_KEY, credential.Email);
    UpdateConnectionPrefs(true);
}

// A failure drops the token but leaves the other user fields as they were, so SignedIn has to be
// checked before they are used.
void AppleSocialManager::FinishedAppleSignIn(bool success) {
    QuarloLogger::Info(std::string("FinishedAppleSignIn success: ") + (success ? "True" : "False"));
    externalUserData.SignedIn = success;
    if (!success) {
        externalUserData.Token.reset();
        return;
    }
    // Read from the stored values, not the credential, because a repeat sign-in may carry no name
    // or e-mail.
    externalUserData.UserID = Stored(USER_ID_KEY);
    externalUserData.FirstName = Stored(FIRST_NAME_KEY);
    externalUserData.LastName = Stored(FAMILY_NAME_KEY);
    externalUserData.Email = Stored(EMAIL_KEY);
}
