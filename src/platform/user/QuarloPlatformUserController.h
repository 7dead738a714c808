#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/user/OptionalLoginDataModel.h"
#include "platform/user/QuarloExternalUserData.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloTrackingStatus.h"
#include "platform/user/QuarloUserController.h"

// The user controller the platform creates (the object behind
// QuarloUserController::Instance()): signs in with the player's social
// accounts, retries the whole sign-in at start-up, builds the platform user
// model, hands a maintenance answer to the popups, and asks for the
// player's statistics at most once per scene.
//
//   auto& users = QuarloPlatformUserController::Initialize(host, storeId, gameHost, true);
//   auto [signedIn, answer] = co_await users.AttemptLoginMultipleTimes(3);
//
// What the login carries besides the device comes from other modules
// through LoginSources (the deep-link "mesID", tracking, social accounts,
// the publisher's ids); a source left empty gives none. The social logins
// run before every attempt come from SetStartupSocialLogins.
//
// Main thread only.
class QuarloPlatformUserController : public QuarloUserController {
public:
    // Where the optional login data comes from. Each member may be empty.
    struct LoginSources {
        // The deep-link "mesID", consumed on reading.
        std::function<std::optional<std::string>()> MessengerId;
        std::function<QuarloTrackingStatus()> TrackingStatus;
        // The external user data of each social service, or null.
        std::function<const QuarloExternalUserData*()> GoogleData;
        std::function<const QuarloExternalUserData*()> AppleData;
        std::function<const QuarloExternalUserData*()> FacebookData;
        // The system's unique device identifier ("" when unknown); empty
        // reads the device directly.
        std::function<std::string()> VendorId;
        std::function<std::optional<std::string>()> PXANUserId;
        std::function<std::optional<std::string>()> AttributionId;
    };

    // Creates the controller and makes it Instance; when one exists, only
    // changes its hosts (with a Debug line). Returns the instance.
    static QuarloPlatformUserController& Initialize(
        std::optional<std::string> userHostUrl, int32_t storeID,
        std::optional<std::string> gameHostUrl, bool fetchUserStatsFromGameServer,
        std::shared_ptr<engine::HttpClient> http = nullptr);
    // The platform controller, or null (also when Instance is another kind).
    static QuarloPlatformUserController* PlatformInstance();

    QuarloPlatformUserController(std::optional<std::string> userHostUrl, int32_t storeID,
                                 std::optional<std::string> gameHostUrl,
                                 bool fetchUserStatsFromGameServer,
                                 std::shared_ptr<engine::HttpClient> http = nullptr);
    ~QuarloPlatformUserController() override;

    // Up to loginAttemptsCap social logins (each with up to 3 retries), 500
    // ms of real time after each failed one. Yields (true, answer) at the
    // first success (a maintenance answer counts), else (false, last answer);
    // a cap of 0 yields (false, none) without a request.
    engine::Task<std::pair<bool, std::optional<Response>>> AttemptLoginMultipleTimes(
        int32_t loginAttemptsCap);
    // The start-up social logins, then Login with 3 retries and the optional
    // data of BuildOptionalLoginDataModel(true).
    virtual engine::Task<std::optional<Response>> LogInWithSocials(
        ResponseDelegate onLoginResponse);
    // The optional data of one login from the sources; the social ids only
    // when useExternalService, each only while its data is signed in with a
    // token (sent next to it).
    OptionalLoginDataModel BuildOptionalLoginDataModel(bool useExternalService);

    std::unique_ptr<QuarloUserModel> CreateUserModel(const engine::Json& loginJson) override;
    // Raises OnShowMaintenancePopup; without a subscriber, the base's line.
    void OnMaintenance(const Response& response) override;
    engine::Task<ResponseStatus> TryGetUserStats() override;
    engine::Task<bool> GetUserStats() override;
    // The base Clear, then the statistics count as not fetched; also
    // detaches it from the reload it was hooked to (SetDetachFromReload).
    void Clear() override;

    // SetGamesStats of the current model; a Warn line before any login.
    void SetGamesStats(int32_t gamesPlayed, int32_t gamesWon);
    void SetStatsUpdatedByEndGame(bool statsUpdated) { m_statsUpdatedByEndGame = statsUpdated; }
    bool StatsUpdatedByEndGame() const { return m_statsUpdatedByEndGame; }
    bool StatsFetched() const { return m_statsFetched; }

    // The signed-in platform user, or null.
    QuarloPlatformUserModel* PlatformUserModel();

    void SetLoginSources(LoginSources sources) { m_sources = std::move(sources); }
    // The sources in place, for a module that sets only its own.
    LoginSources& Sources() { return m_sources; }
    // What LogInWithSocials awaits first: the social controller's start-up
    // logins. Empty completes at once.
    void SetStartupSocialLogins(std::function<engine::Task<void>()> startupSocialLogins) {
        m_startupSocialLogins = std::move(startupSocialLogins);
    }
    // Run (then dropped) by Clear: the undoing of its reload subscription.
    void SetDetachFromReload(std::function<void()> detach) {
        m_detachFromReload = std::move(detach);
    }

    // Raised with the maintenance answer: the popups show their maintenance
    // popup ("Scheduled Server Maintenance \n We will be back soon!",
    // "OOPS...", closing all others).
    engine::Event<const Response&> OnShowMaintenancePopup;

private:
    LoginSources m_sources;
    std::function<engine::Task<void>()> m_startupSocialLogins;
    std::function<void()> m_detachFromReload;
    engine::ScopedSubscription m_sceneLoaded;
    bool m_statsFetched = false;
    bool m_statsUpdatedByEndGame = false;
};
