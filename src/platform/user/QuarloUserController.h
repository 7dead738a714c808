#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/rest/Response.h"
#include "platform/rest/ResponseDelegate.h"
#include "platform/rest/status/ResponseStatus.h"
#include "platform/user/OptionalLoginDataModel.h"
#include "platform/user/QuarloSyncData.h"
#include "platform/user/QuarloUserModel.h"
#include "platform/user/UserCommsManager.h"

namespace engine {
class HttpClient;
}

// The user controller: signs the player in on the user host, builds the
// user model from the login answer, hands every REST client the login token,
// and runs the actions other modules registered to run once the player is
// signed in. It also fetches the player's statistics, updates the nickname
// and asks the game host for an unfinished game.
//
//   QuarloUserController::Instance()->RunOnLogin([](const Response& r) {...});
//   std::optional<Response> answer = co_await controller.Login(3, data, {}, {});
//
// Login states: no login yet; logging in; signed in (model present, answer
// kept, actions run); maintenance (the answer holds "mae": nothing changes,
// actions not run); failed (retries exhausted, previous model untouched).
// Clear returns to "no login yet".
//
// The platform creates the one instance (QuarloPlatformUserController::
// Initialize); it is forgotten when the world goes (tests). Failures are
// statuses, empty results and log lines; an exception thrown inside an
// awaitable operation ends its task with it. Main thread only; logins are
// not serialised (two at once share the model and the kept answer).
class QuarloUserController {
public:
    static constexpr uint16_t DEFAULT_PRIORITY = 100;
    static constexpr int32_t PLATFORM_CODE = 2;
    // Real time between two login attempts.
    static constexpr int32_t RETRY_DELAY_MS = 500;

    using LoginAction = std::function<void(const Response&)>;
    // Names one registration of RunOnLogin; 0 names none.
    using LoginActionId = uint64_t;

    QuarloUserController(std::optional<std::string> userHostUrl, int32_t storeID,
                         std::optional<std::string> gameHostUrl, bool statsFromGameHost,
                         std::shared_ptr<engine::HttpClient> http = nullptr);
    virtual ~QuarloUserController();
    QuarloUserController(const QuarloUserController&) = delete;
    QuarloUserController& operator=(const QuarloUserController&) = delete;

    // The controller the platform created, or null.
    static QuarloUserController* Instance();
    // Raised with the controller each time the platform makes one (per
    // world): how a login hook set up before it (LoginActionRegistration)
    // registers once it exists.
    static engine::Event<QuarloUserController&>& OnInstanceMade();

    // Signs in: up to retriesAmount + 1 attempts, each failure followed by
    // 500 ms of real time. Yields the last answer, or nullopt (with an Error
    // line, nothing sent) for a negative retry count or a user host that is
    // not an absolute http or https URL. callback is passed to every attempt.
    engine::Task<std::optional<Response>> Login(int32_t retriesAmount,
                                                std::optional<OptionalLoginDataModel> optionalData,
                                                std::optional<QuarloSyncData> syncData,
                                                ResponseDelegate callback);

    // Registers action to run after every successful login, in ascending
    // priority (equal priorities in registration order), each guarded. When
    // a login has already completed, the action also runs at once with the
    // kept answer, unguarded (an exception reaches the caller). An empty
    // action is refused with a Warn line and id 0.
    LoginActionId RunOnLogin(LoginAction action, uint16_t priority = DEFAULT_PRIORITY);
    // Like RunOnLogin, but the action runs once only: at the next completed
    // login (at once when one has completed already), then it is removed.
    LoginActionId RunOnceOnLogin(LoginAction action, uint16_t priority = DEFAULT_PRIORITY);
    // Removes that registration (also during a pass: it then does not run).
    void RemoveRunOnLogin(LoginActionId id);

    // The statistics request's status; on success the user model's Stats
    // are replaced. FailedSanityCheck, with an Error line and nothing sent,
    // when statistics come from the game host and none is set.
    virtual engine::Task<ResponseStatus> TryGetUserStats();
    // Whether TryGetUserStats succeeded.
    virtual engine::Task<bool> GetUserStats();
    // FailedSanityCheck for a blank name (nothing sent); else the status of
    // "updateUserInfo", and on a valid answer the model's nickname changes.
    engine::Task<ResponseStatus> TryUpdateNickname(std::string newNickname);
    // The "getActiveGame" answer unchanged (its "tId" and "gId" name the
    // unfinished game), or nullopt with an Error line when no game host is set.
    engine::Task<std::optional<Response>> CheckForActiveGame();

    void SetHostURL(std::optional<std::string> userHostUrl, std::optional<std::string> gameHostUrl);
    // The application's version text as a number: major * 1,000,000 +
    // minor * 1,000 + build, each part capped (see VersionCodeOf).
    virtual int32_t GetVersionCode();
    // A version text as a number; a single whole number counts as it is (with
    // a Warn line); a part that is not a whole number counts 0 (Warn line).
    static int32_t VersionCodeOf(std::string_view versionText);

    // Signs in from an answer made here rather than by the server (an
    // offline run): the model, the login token and the login actions as for
    // a successful Login.
    void SignInWithoutRequest(const Response& answer) { CompleteLogin(answer); }

    // A new model built from the login answer's object; the caller owns it.
    virtual std::unique_ptr<QuarloUserModel> CreateUserModel(const engine::Json& loginJson);
    // Called instead of the sign-in when the answer reports maintenance.
    virtual void OnMaintenance(const Response& response);
    // Forgets the model and the kept answer; registrations stay.
    virtual void Clear();

    // The current model, or null. Owned by the controller; replaced at each
    // successful login.
    QuarloUserModel* UserModel() { return m_userModel.get(); }
    // The answer of the last successful login, or null.
    const Response* LoginResponse() const { return m_loginResponse ? &*m_loginResponse : nullptr; }
    UserCommsManager& Comms() { return *m_comms; }

    // The login body of one attempt (members in the server's order).
    engine::Json BuildLoginBody(const OptionalLoginDataModel* optionalData,
                                const QuarloSyncData* syncData);

protected:
    // Makes the given controller the Instance (the previous one goes).
    static void SetInstance(std::unique_ptr<QuarloUserController> controller);

private:
    struct Registration {
        LoginActionId id = 0;
        uint16_t priority = 0;
        LoginAction action;
        bool once = false;
        bool removed = false;
    };

    LoginActionId AddLoginAction(LoginAction action, uint16_t priority, bool once);

    void CompleteLogin(const Response& response);
    void RunLoginActions(const Response& response);

    std::unique_ptr<UserCommsManager> m_comms;
    std::unique_ptr<QuarloUserModel> m_userModel;
    std::optional<Response> m_loginResponse;
    std::vector<std::shared_ptr<Registration>> m_actions;
    LoginActionId m_nextActionId = 1;
};
