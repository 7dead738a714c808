/*
 * Owns the login managers and routes each request to the one registered for its service. Start-up
 * and lobby logins both go through GuardedFullLogin, which turns an exception into a plain false,
 * so neither has to handle provider faults. The result lives in each manager's external user data,
 * which the platform user controller reads through the callbacks set by AttachTo. A lobby login or
 * logout changes that data first and only then starts a reload.
 */
#include "platform/social/QuarloSocialController.h"

#include <exception>

#include "engine/tasks/WhenAll.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/social/AppleGameCenterSocialManager.h"
#include "platform/social/AppleSocialManager.h"
#include "platform/social/FacebookSocialManager.h"
#include "platform/social/GoogleSocialManager.h"
#include "platform/user/QuarloPlatformUserController.h"

QuarloSocialController::QuarloSocialController() {
    // The insertion order is also the order in which start-up logins are begun and GetManager
    // searches. Each service is added once, so the first match is the only one.
    controllersDict.emplace_back(SocialService::Google, std::make_unique<GoogleSocialManager>());
    controllersDict.emplace_back(SocialService::Apple, std::make_unique<AppleSocialManager>());
    controllersDict.emplace_back(SocialService::AppleGameCenter,
                                 std::make_unique<AppleGameCenterSocialManager>());
    controllersDict.emplace_back(SocialService::Facebook,
                                 std::make_unique<FacebookSocialManager>());
}

QuarloSocialController::~QuarloSocialController() = default;

engine::Task<void> QuarloSocialController::StartupSocialLogins() {
    std::vector<engine::Task<bool>> logins;
    for (auto& [service, manager] : controllersDict) {
        // Only the stored flag counts here. Facebook keeps its flag after failed logins while a
        // last known id is stored, so it is tried again at the next start.
        if (manager->WasConnected())
            logins.push_back(GuardedFullLogin(service, manager.get()));
    }
    if (logins.empty())
        co_return;
    // The tasks come from GuardedFullLogin, so one provider's exception does not end the wait for
    // the others. Their results are not needed, since each manager holds its own state.
    auto all = engine::WhenAll(logins);
    co_await all;
}

engine::Task<bool> QuarloSocialController::Login(SocialService service, bool reloadOnSuccess,
                                                 std::function<void(bool)> callBackOnSuccess) {
    QuarloSocialManagerBase* manager = GetManager(service);
    if (manager == nullptr) {
        // The callback is told about a missing manager too, so a caller waiting on it always gets
        // an answer on this path.
        if (callBackOnSuccess)
            callBackOnSuccess(false);
        co_return false;
    }
    auto login = GuardedFullLogin(service, manager);
    const bool result = co_await login;
    if (result && reloadOnSuccess)
        QO::C().Get<QuarloReloadController>().Reload("Social Login");
    if (callBackOnSuccess)
        callBackOnSuccess(result);
    co_return result;
}

void QuarloSocialController::Logout(SocialService service, bool reloadAfterLogout) {
    QuarloSocialManagerBase* manager = GetManager(service);
    if (manager == nullptr)
        return;
    // Signed out before the reload starts, so the login that follows does not pick up the old
    // data.
    manager->Logout();
    if (reloadAfterLogout)
        QO::C().Get<QuarloReloadController>().Reload("Social Logout");
}

QuarloSocialManagerBase* QuarloSocialController::GetManager(SocialService service) {
    for (auto& [key, manager] : controllersDict) {
        if (key == service)
            return manager.get();
    }
    QuarloLogger::ErrorFormat("Could not find social manager for service {0}",
                              SocialServiceName(service));
    return nullptr;
}

const QuarloExternalUserData* QuarloSocialController::GetExternalUserData(SocialService service) {
    QuarloSocialManagerBase* manager = GetManager(service);
    // The pointer is borrowed from the manager: callers must not delete it or keep it beyond this
    // controller's life.
    return manager != nullptr ? &manager->ExternalUserData() : nullptr;
}

bool QuarloSocialController::IsAnySocialConnected() {
    for (auto& [service, manager] : controllersDict) {
        // Looks at the sign-in of this run, not at the was-connected flag. A Facebook link kept
        // after failed logins therefore does not count.
        if (manager->ExternalUserData().SignedIn)
            return true;
    }
    return false;
}

void QuarloSocialController::AttachTo(QuarloPlatformUserController& users) {
    // Each source reaches the world's controller when the login asks, so
    // nothing here outlives the controller it points at.
    const auto dataOf = [](SocialService service) {
        // Captures only the service value, which stays valid after AttachTo has returned.
        return [service]() -> const QuarloExternalUserData* {
            return QO::C().Get<QuarloSocialController>().GetExternalUserData(service);
        };
    };
    QuarloPlatformUserController::LoginSources& sources = users.Sources();
    sources.GoogleData = dataOf(SocialService::Google);
    sources.AppleData = dataOf(SocialService::Apple);
    sources.FacebookData = dataOf(SocialService::Facebook);
    users.SetStartupSocialLogins(
        [] { return QO::C().Get<QuarloSocialController>().StartupSocialLogins(); });
}

// The manager is held as a plain pointer across the await, so it has to stay alive until the login
// ends.
engine::Task<bool> QuarloSocialController::GuardedFullLogin(SocialService service,
                                                            QuarloSocialManagerBase* manager) {
    bool signedIn = false;
    bool failed = false;
    // Every exception type is caught. The assignment is then never reached, so signedIn keeps its
    // false and the task ends normally.
    try {
        auto login = manager->TryFullLogin();
        signedIn = co_await login;
    } catch (...) {
        failed = true;
    }
    if (failed) {
        // The provider's message is left out: it is the provider's text, and
        // nothing it carries may reach a log line.
        manager->ForgetSignIn();
        QuarloLogger::Info(std::string("The ") + std::string(SocialServiceName(service)) +
                           " sign-in failed with an exception; signed out for this run");
    }
    co_return signedIn;
}
