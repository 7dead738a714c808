#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/social/QuarloSocialManagerBase.h"
#include "platform/user/QuarloExternalUserData.h"
#include "platform/user/SocialService.h"

class QuarloPlatformUserController;

// The one entry point to the player's social sign-ins: one login manager per
// service (Google, Apple, Game Center, Facebook, in that order;
// GooglePlayGames has none). Nothing here talks to the game server: the
// platform user controller awaits StartupSocialLogins before each start-up
// login and sends the ids and tokens of the Facebook, Apple and Google data
// with it, so a connect or disconnect from the lobby ends with a reload.
//
//   QuarloSocialController& social = QO::C().Get<QuarloSocialController>();
//   social.AttachTo(users);        // the start-up wiring does this
//   co_await social.Login(SocialService::Facebook, true, {});
//
// A provider that answers "not available", fails or throws leaves its
// service signed out for this run; it never fails a login of the game.
//
// One per world (QO::C().Get), made with its managers. Main thread only.
class QuarloSocialController {
public:
    using SocialService = ::SocialService;

    QuarloSocialController();
    ~QuarloSocialController();
    QuarloSocialController(const QuarloSocialController&) = delete;
    QuarloSocialController& operator=(const QuarloSocialController&) = delete;

    // The full login of every manager whose was-connected flag is set, all
    // started before any is awaited; completes when all have ended (at once
    // with no flag set). Never fails.
    engine::Task<void> StartupSocialLogins();
    // The service's full login; on success with reloadOnSuccess, the reload
    // "Social Login" is started. The callback (may be empty) then gets the
    // result. A service without a manager gives false.
    engine::Task<bool> Login(SocialService service, bool reloadOnSuccess,
                             std::function<void(bool)> callBackOnSuccess);
    // Signs the service out (data cleared, flag 0) and, when asked, reloads
    // with "Social Logout". Nothing for a service without a manager.
    void Logout(SocialService service, bool reloadAfterLogout);
    // The service's manager, owned here; null, with the Error line "Could not
    // find social manager for service {0}", when it has none.
    QuarloSocialManagerBase* GetManager(SocialService service);
    // The manager's data, or null when the service has none.
    const QuarloExternalUserData* GetExternalUserData(SocialService service);
    // Whether any manager's data is signed in.
    bool IsAnySocialConnected();

    // Points the user controller's Google, Apple and Facebook login sources
    // at the world's controller (QO::C().Get) and its start-up social logins
    // at StartupSocialLogins. Repeatable.
    static void AttachTo(QuarloPlatformUserController& users);

private:
    // The full login, with a provider's exception logged and counted as
    // signed out.
    static engine::Task<bool> GuardedFullLogin(SocialService service,
                                               QuarloSocialManagerBase* manager);

    // In insertion order.
    std::vector<std::pair<SocialService, std::unique_ptr<QuarloSocialManagerBase>>> controllersDict;
};
