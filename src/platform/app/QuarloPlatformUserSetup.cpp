/*
 * Joins the platform user controller to its neighbours: Initialize creates it and fills two login
 * sources, and ClearUserOnReload ties its Clear to the reload event. The sources are callbacks, so
 * their values are fetched when called, not at set-up.
 */
#include "platform/app/QuarloPlatformUserSetup.h"

#include "platform/app/QuarloExternalParamsManager.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloStateController.h"

QuarloPlatformUserController& QuarloPlatformUserSetup::Initialize(
    std::optional<std::string> userHostUrl, int32_t storeID, std::optional<std::string> gameHostUrl,
    bool fetchUserStatsFromGameServer, std::shared_ptr<engine::HttpClient> http) {
    QuarloPlatformUserController& users = QuarloPlatformUserController::Initialize(
        std::move(userHostUrl), storeID, std::move(gameHostUrl), fetchUserStatsFromGameServer,
        std::move(http));
    QuarloPlatformUserController::LoginSources& sources = users.Sources();
    sources.MessengerId = [] {
        return QO::C().Get<QuarloExternalParamsManager>().GetParam("mesID", true);
    };
    sources.VendorId = [] { return QuarloStateController::Instance().GetVendorId(); };
    return users;
}

void QuarloPlatformUserSetup::ClearUserOnReload() {
    QuarloPlatformUserController* users = QuarloPlatformUserController::PlatformInstance();
    if (users == nullptr)
        return;
    QuarloReloadController& reload = QO::C().Get<QuarloReloadController>();
    reload.OnReload.Resubscribe(users, &QuarloPlatformUserController::Clear);
    // Remove names the same object and method as Resubscribe, which is how the hook is found
    // again. The callback holds the reload controller by reference, so that controller must
    // outlive it.
    users->SetDetachFromReload(
        [&reload, users] { reload.OnReload.Remove(users, &QuarloPlatformUserController::Clear); });
}
