/*
 * Drives the login of QuarloPlatformUserController against a scripted peer reached over HTTP and
 * checks both sides of it: the request bodies the peer received, and the models, token, events and
 * log lines left behind. Most tests share a fixture that initializes the controller in SetUp; the
 * hook tests initialize it in the test body, because there the moment of creation matters. Server
 * answers are changed before the login that should meet them, and expected error lines are
 * announced before the code that logs them. The login token, the prefs store and the device
 * services are reached through static accessors, so tests read or replace them without going
 * through the controller.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/common/LenientJson.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/DeviceIdentity.h"
#include "platform/user/LoginActionRegistration.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"
#include "support/fake_server/ScriptedSystem.h"

namespace {

using json = engine::Json;
using namespace std::chrono_literals;

class LoginTest : public FakeServerFixture {
protected:
    // The base fixture goes first because Initialize needs the peer's address. The controller
    // comes back by reference, so users only points at it and the fixture does not own it.
    void SetUp() override {
        FakeServerFixture::SetUp();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    // Waits until the whole login has ended, so its effects can be checked on the next line.
    // retries counts the attempts after the first one: 0 sends one request, 3 sends up to four.
    // The result is empty when the login was refused before anything was sent.
    std::optional<Response> LogIn(int32_t retries = 0) {
        return Await(
            users->Login(retries, users->BuildOptionalLoginDataModel(true), std::nullopt, {}));
    }

    std::vector<json> LoginBodies() const { return server.Received("login"); }

    // The pauses between attempts are real time, so they are measured on the real-time clock and
    // not by counting frames.
    engine::Duration Now() { return World().Times().realtimeSinceStartup; }

    QuarloPlatformUserController* users = nullptr;
};

}  // namespace

TEST_F(LoginTest, ALoginOverHttpFillsTheUserModelsAndTheSharedToken) {
    server.SetPlayer("uId", 555);
    server.SetPlayer("cBe", 1234);
    // An xp of 0 together with a lel of 1 makes the player count as new, which the FirstSession
    // check below depends on.
    server.SetPlayer("xp", 0);
    server.SetPlayer("lel", 1);
    const auto answer = LogIn();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->Success());

    QuarloPlatformUserModel* user = users->PlatformUserModel();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetID(), 555);
    EXPECT_EQ(user->GetCoins(), 1234);
    EXPECT_EQ(user->Nickname(), "Player");
    EXPECT_TRUE(user->FirstSession());
    // The token is read from a static accessor: one login sets it for every client, which the
    // statistics request at the end of this test confirms.
    EXPECT_EQ(QuarloRestClient::LoginToken(), "peer-login-token");
    ASSERT_NE(users->LoginResponse(), nullptr);
    EXPECT_EQ(QuarloUserController::Instance(), users);

    const auto bodies = LoginBodies();
    ASSERT_EQ(bodies.size(), 1u);
    const json& body = bodies[0];
    EXPECT_EQ(body["plm"], 2);
    EXPECT_EQ(body["aSId"], 7);
    // Compared with the controller's own code and not with a fixed number, so the test holds for
    // whatever version the program reports.
    EXPECT_EQ(body["aVn"], users->GetVersionCode());
    EXPECT_EQ(body["fvId"], "fake-device-id");
    // No tracking source is set in this test, and the built optional data still carries eTSs, as
    // 0. A login without optional data leaves the key out.
    EXPECT_EQ(body["eTSs"], 0);
    EXPECT_FALSE(body.contains("mId"));
    EXPECT_FALSE(body.contains("eUy3")) << "social sign-in is not available here";

    // The token now goes with every later request.
    Await(users->TryGetUserStats());
    // SetUp passed true as the last argument of Initialize, so the statistics come from the game
    // host and the path carries its prefix.
    const auto stats = peer.Requests("/game/playerstats/getPlayerStats");
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].Header("Auth-Token"), "peer-login-token");
}

TEST_F(LoginTest, TheDeviceIdIsMadeOnceFromTheSecureSourceAndNeverLogged) {
    engine::Prefs::Store().SetString("device_id", "");
    LogIn();
    // Read after the first login, because the id is made and stored during it. The second login
    // must then send this same value and not a fresh one.
    const std::string id = engine::Prefs::Store().GetString("device_id");
    // regex_match has to cover the whole text, so the id is exactly 36 characters long: the 10 of
    // the prefix and 26 letters or digits.
    EXPECT_TRUE(std::regex_match(id, std::regex("generated-[A-Za-z0-9]{26}"))) << id;
    LogIn();
    const auto bodies = LoginBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["dId"], id);
    EXPECT_EQ(bodies[1]["dId"], id);

    // A second installation gets another id.
    EXPECT_NE(DeviceIdentity::Generate(), id);

    // Goes through the lines of both logins, looking for the generated id as well as the vendor id
    // the fake device reports.
    for (const auto& line : Logs().Lines()) {
        EXPECT_EQ(line.message.find(id), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("fake-device-id"), std::string::npos) << line.message;
    }
    // The id belongs in the request body; a path that held it could end up in places that record
    // addresses.
    EXPECT_EQ(peer.Requests("/login")[0].path.find(id), std::string::npos);
}

TEST_F(LoginTest, TheLoginAnswerIsLoggedWithTheTokenMasked) {
    LogIn();
    EXPECT_TRUE(Logged("Login answer: "));
    // The key stays readable in the logged JSON and its value alone is replaced, so the line still
    // shows that a token was present.
    EXPECT_TRUE(Logged("\"lTn\":\"***\""));
    for (const auto& line : Logs().Lines())
        EXPECT_EQ(line.message.find("peer-login-token"), std::string::npos) << line.message;
}

TEST_F(LoginTest, LoginActionsRunByPriorityAndALateOneRunsAtOnce) {
    std::vector<std::string> order;
    // The first action throws at both logins below. The second throws to its caller when it is
    // registered and is caught and logged at the login after that.
    ExpectErrors({"Exception when invoking Action. Exception: std::runtime_error: broken action",
                  "Exception when invoking Action. Exception: std::runtime_error: to caller"});
    users->RunOnLogin([&](const Response&) { order.push_back("300"); }, 300);
    users->RunOnLogin([&](const Response&) { order.push_back("100a"); }, 100);
    // Declared before the registration because the action needs its own id to remove itself. The
    // lambda captures self by reference and reads it when it runs, which is after the assignment,
    // as no login has happened yet.
    QuarloUserController::LoginActionId self = 0;
    self = users->RunOnLogin(
        [&](const Response&) {
            order.push_back("200-once");
            users->RemoveRunOnLogin(self);
        },
        200);
    // Priority 150 places the failure in the middle: 200-once and 300 still appearing in the order
    // shows that a throwing action does not stop those after it.
    users->RunOnLogin([&](const Response&) { throw std::runtime_error("broken action"); }, 150);
    users->RunOnLogin([&](const Response&) { order.push_back("100b"); }, 100);
    users->RunOnLogin([&](const Response&) { order.push_back("0"); }, 0);
    EXPECT_TRUE(order.empty()) << "nothing runs before a login";

    LogIn();
    // Lower numbers run first, and equal priorities keep the order of registration, hence 100a
    // before 100b although 300 was registered before both.
    EXPECT_EQ(order, (std::vector<std::string>{"0", "100a", "100b", "200-once", "300"}));

    order.clear();
    // A successful answer is kept from the login above, so this action runs inside RunOnLogin and
    // is handed that answer. It also stays registered for later logins.
    users->RunOnLogin([&](const Response& r) {
        EXPECT_TRUE(r.Success());
        order.push_back("late");
    });
    EXPECT_EQ(order, std::vector<std::string>{"late"});
    // Unguarded at once; guarded (logged) at later logins.
    EXPECT_THROW(users->RunOnLogin([](const Response&) { throw std::runtime_error("to caller"); }),
                 std::runtime_error);

    order.clear();
    LogIn();
    // Registered without a priority, late sorts after both actions at 100 and before the one at
    // 300. 200-once is missing because it removed itself while the first login was running its
    // actions.
    EXPECT_EQ(order, (std::vector<std::string>{"0", "100a", "100b", "late", "300"}));
}

TEST_F(LoginTest, AnActionRegisteredAfterAFailedLoginWaitsForTheNextSuccess) {
    FailCommand("login");
    int runs = 0;
    LogIn();
    // There has been a login, but its answer was a failure. Only a successful one is kept for late
    // actions, so this one stays in the list.
    users->RunOnLogin([&](const Response&) { ++runs; });
    EXPECT_EQ(runs, 0);
    // Puts the regular login answer back in place of the failure, so that the same registration
    // meets a success.
    server.Handle("login", [this](auto&, auto&) { return server.Login(); });
    LogIn();
    EXPECT_EQ(runs, 1);
}

TEST_F(LoginTest, MaintenanceShowsThePopupAndChangesNothing) {
    // A normal login comes first, so that there is a model and a token which the maintenance
    // answer could wrongly replace.
    LogIn();
    QuarloUserModel* before = users->UserModel();
    // The token in this answer differs from the current one. If the player block were read during
    // maintenance, the token check at the end would see other-token.
    server.EditLogin([](json& login) {
        login["mae"] = 1;
        login["plr"]["lTn"] = "other-token";
    });
    int actions = 0, popups = 0;
    users->RunOnLogin([&](const Response&) { ++actions; });
    // The registration above already ran its action once, with the answer kept from the first
    // login. That run is dropped so that the count covers the maintenance login alone.
    actions = 0;
    users->OnShowMaintenancePopup.Add([&](const Response& r) {
        EXPECT_TRUE(LenientJson::Member(r.JsonNode(), "mae") != nullptr);
        ++popups;
    });

    const auto [signedIn, answer] = Await(users->AttemptLoginMultipleTimes(3));
    EXPECT_TRUE(signedIn) << "maintenance ends the start-up loop";
    EXPECT_EQ(LoginBodies().size(), 2u) << "one request for the maintenance login";
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(actions, 0);
    // Compares addresses: the very same model object must still be there, not a new one with equal
    // values.
    EXPECT_EQ(users->UserModel(), before);
    EXPECT_EQ(QuarloRestClient::LoginToken(), "peer-login-token");
    EXPECT_EQ(users->LoginResponse(), nullptr) << "no kept answer: a late action waits";
}

TEST_F(LoginTest, WithoutAPopupMaintenanceIsLogged) {
    ExpectErrors({"Server is currently in maintenance mode. Not invoking login events."});
    // The flag is true here and 1 in the test before; both forms count as maintenance. No popup
    // listener is added, which sends the message to the error log.
    server.EditLogin([](json& login) { login["mae"] = true; });
    LogIn();
    EXPECT_TRUE(Logged("Server is currently in maintenance mode. Not invoking login events."));
    EXPECT_EQ(users->UserModel(), nullptr);
}

// Twelve is three start-up attempts of four requests each, the first try and its three retries.
TEST_F(LoginTest, AFailingServerGetsTwelveLoginsWithRealTimePauses) {
    FailCommand("login", 9);
    std::vector<engine::Duration> arrivals;
    const auto task = users->AttemptLoginMultipleTimes(3);
    const bool done = PumpUntil(
        [&] {
            // Runs on each poll of the pump and stamps new requests with the current time. An
            // arrival is therefore noted slightly late, which is why the gap check below allows
            // kFrame. The loop copes with several requests showing up between two polls.
            while (arrivals.size() < peer.Requests("/login").size())
                arrivals.push_back(Now());
            return task.Completed();
        },
        60s);
    // The result may be read only once the task has completed, so running into the time limit has
    // to end the test here.
    ASSERT_TRUE(done);
    const auto [signedIn, last] = task.Result();
    EXPECT_FALSE(signedIn);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->ResponseStatus(), ResponseStatus::JsonStsNotSuccess);
    // The 9 is the number given to FailCommand, so the caller gets the server's last answer and
    // not an empty result.
    EXPECT_EQ(LenientJson::Int32(last->JsonNode(), "eNr"), 9);
    ASSERT_EQ(peer.Requests("/login").size(), 12u);
    ASSERT_EQ(arrivals.size(), 12u);
    // i runs from 1 to 11. At 4 and 8 a new start-up attempt begins and the gap is 1000 ms; the
    // other nine gaps are 500 ms. That makes about 6.5 s between the first and last request, well
    // below the pump's 60 s.
    for (size_t i = 1; i < arrivals.size(); ++i) {
        // 500 ms after each failed attempt; one start-up attempt's last
        // failure waits twice (the login's own wait, then the start-up's).
        const auto minimum = i % 4 == 0 ? 1000ms : 500ms;
        EXPECT_GE(arrivals[i] - arrivals[i - 1], minimum - kFrame) << "before request " << i;
    }
    EXPECT_EQ(users->UserModel(), nullptr);
}

TEST_F(LoginTest, RetryCountsBoundTheAttempts) {
    FailCommand("login");
    struct Case {
        int32_t retries;
        size_t requests;
    };
    for (const Case c : {Case{0, 1}, Case{3, 4}}) {
        SCOPED_TRACE(c.retries);
        // The server keeps the bodies of earlier rounds, so each round counts from where it
        // started.
        const size_t before = LoginBodies().size();
        const engine::Duration start = Now();
        const auto answer = LogIn(c.retries);
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->Success());
        EXPECT_EQ(LoginBodies().size() - before, c.requests);
        // With 3 retries there are four failures, so the login has to take at least 2000 ms, less
        // one frame of tolerance.
        EXPECT_GE(Now() - start, (500ms * static_cast<int>(c.requests)) - kFrame)
            << "every failed attempt, the last too, is followed by the wait";
    }
}

TEST_F(LoginTest, AFirstSuccessSendsOneRequestAndWaitsNothing) {
    const engine::Duration start = Now();
    const auto [signedIn, answer] = Await(users->AttemptLoginMultipleTimes(3));
    EXPECT_TRUE(signedIn);
    EXPECT_EQ(LoginBodies().size(), 1u);
    // Less than one pause, so no wait can have followed the successful attempt.
    EXPECT_LT(Now() - start, 500ms);

    // With zero attempts the loop body does not run: not signed in, no answer, and the request
    // count below stays at the 1 from before.
    const auto [none, nothing] = Await(users->AttemptLoginMultipleTimes(0));
    EXPECT_FALSE(none);
    EXPECT_FALSE(nothing.has_value());
    EXPECT_EQ(LoginBodies().size(), 1u);
}

TEST_F(LoginTest, RefusedLoginsSendNothing) {
    struct Case {
        const char* host;
        int32_t retries;
        const char* error;
    };
    // Each row has one thing wrong. The null host leaves the peer's address from SetUp in place,
    // so that row fails on its retries alone. It has to come first, because a host set by a later
    // row stays set.
    const Case cases[] = {
        {nullptr, -1, "Cannot have negative amount of retries. Skipping login attempt."},
        {"ftp://127.0.0.1/", 0, "is not a valid URL. Skipping login attempt."},
        {"relative/path", 0, "is not a valid URL. Skipping login attempt."},
        {"", 0, "is not a valid URL. Skipping login attempt."},
    };
    // The tail that all four messages share, so one entry covers every row.
    ExpectErrors({"Skipping login attempt."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host != nullptr ? c.host : "(peer)");
        if (c.host != nullptr)
            users->SetHostURL(std::string(c.host), std::nullopt);
        const auto answer = Await(users->Login(c.retries, std::nullopt, std::nullopt, {}));
        EXPECT_FALSE(answer.has_value());
        EXPECT_TRUE(Logged(c.error));
    }
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(LoginTest, TheLoginBodyCarriesOnlyWhatIsGiven) {
    // Ordinary values are mixed with blank and absent ones, to show that the latter get no key in
    // the body instead of an empty value.
    const OptionalLoginDataModel data(" ", "apple-1", "", json{{"src", "ad"}}, "bonus", "msg-9",
                                      QuarloTrackingStatus::AUTHORIZED, "vendor", std::nullopt,
                                      "attr");
    QuarloSyncData sync;
    sync.UserLevel = 4;
    sync.IsPayingUser = true;
    sync.TotalNumberOfPurchases = 2;
    sync.TotalMoneySpentInPurchases = 9.5;
    sync.MostMoneySpentInSinglePurchase = 5;
    Await(users->Login(0, data, sync, {}));
    Await(users->Login(0, std::nullopt, std::nullopt, {}));

    // In the order they were sent.
    std::vector<engine::Json> bodies;
    for (const auto& request : peer.Requests("/login"))
        bodies.push_back(engine::Json::parse(request.body));
    ASSERT_EQ(bodies.size(), 2u);
    const engine::Json& full = bodies[0];
    // The keys are collected in sequence, so the comparison fixes their order in the body as well
    // as their presence.
    std::vector<std::string> keys;
    for (auto it = full.begin(); it != full.end(); ++it)
        keys.push_back(it.key());
    // Four keys are in every login, seven come from the optional values that are not blank, and
    // cUSe holds the sync data: twelve in all.
    EXPECT_EQ(keys, (std::vector<std::string>{"dId", "plm", "aVn", "aSId", "fvId", "adId", "eUy2",
                                              "bTn", "mId", "eTSs", "tIo", "cUSe"}));
    // AUTHORIZED travels as 3; the login sources test shows DENIED as 2.
    EXPECT_EQ(full["eTSs"], 3);
    EXPECT_EQ(json::parse(full["tIo"].dump()), (json{{"src", "ad"}}));
    // IsPayingUser set to true becomes uTe 2, the number the player block uses for
    // UserType::Paying. Nothing was set for lPAs, and it is still sent, as an empty array.
    EXPECT_EQ(json::parse(full["cUSe"].dump()), (json{{"lel", 4},
                                                      {"uTe", 2},
                                                      {"nPs", 2},
                                                      {"tPs", 9.5},
                                                      {"mPe", 5.0},
                                                      {"lPAs", json::array()}}));

    std::vector<std::string> bare;
    for (auto it = bodies[1].begin(); it != bodies[1].end(); ++it)
        bare.push_back(it.key());
    EXPECT_EQ(bare, (std::vector<std::string>{"dId", "plm", "aVn", "aSId"}));
}

TEST_F(LoginTest, ADeviceWithoutIdentifierSendsNoVendorId) {
    auto system = std::make_shared<ScriptedSystem>(device::Services::Current().System);
    // This text stands for a device that has no identifier and must not be sent as if it were one.
    system->uniqueId = "n/a";
    // Services are installed as a whole, so the current set is copied and one member exchanged;
    // the other services stay as the fixture made them. It has to happen before LogIn, which
    // builds the optional data.
    device::Services replaced = device::Services::Current();
    replaced.System = system;
    device::Services::Install(replaced);
    LogIn();
    ASSERT_EQ(LoginBodies().size(), 1u);
    EXPECT_FALSE(LoginBodies()[0].contains("fvId"));
}

TEST_F(LoginTest, TheLoginSourcesFillTheOptionalData) {
    QuarloExternalUserData google;
    google.SignedIn = true;
    google.UserID = "g-1";
    google.Token = "g-token";
    int messengerReads = 0;
    auto& sources = users->Sources();
    // Hands out a pointer to the local above. Both logins are awaited inside this test, so the
    // object outlives their use of it.
    sources.GoogleData = [&] { return &google; };
    // Gives an id on the first read and none afterwards. The second body lacking mId shows that
    // the sources are asked again for each login and that an earlier value is not kept.
    sources.MessengerId = [&]() -> std::optional<std::string> {
        return ++messengerReads == 1 ? std::optional<std::string>("m-1") : std::nullopt;
    };
    sources.TrackingStatus = [] { return QuarloTrackingStatus::DENIED; };
    Await(users->LogInWithSocials({}));
    Await(users->LogInWithSocials({}));
    const auto bodies = LoginBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["eUy3"], "g-1");
    EXPECT_EQ(bodies[0]["eTn3"], "g-token");
    EXPECT_EQ(bodies[0]["mId"], "m-1");
    EXPECT_FALSE(bodies[1].contains("mId"));
    EXPECT_EQ(bodies[0]["eTSs"], 2);

    // The Google source still offers a signed-in user, so the missing id comes from the false
    // argument alone.
    const OptionalLoginDataModel withoutSocial = users->BuildOptionalLoginDataModel(false);
    EXPECT_FALSE(withoutSocial.GoogleID().has_value());
}

TEST_F(LoginTest, SocialLoginsRunBeforeEveryLogin) {
    std::vector<std::string> order;
    // Completed by hand further down, which lets the test hold the social phase open for as long
    // as it needs.
    engine::TaskCompletionSource<void> social;
    users->SetStartupSocialLogins([&]() -> engine::Task<void> {
        order.push_back("social");
        return social.Task();
    });
    users->RunOnLogin([&](const Response&) { order.push_back("login"); });
    const auto task = users->LogInWithSocials({});
    // Gives a login that did not wait several frames in which to reach the peer, so the empty
    // request list means something.
    StepFrames(5);
    EXPECT_TRUE(peer.Requests("/login").empty()) << "the login waits for the social logins";
    social.TrySetResult();
    Await(task);
    EXPECT_EQ(order, (std::vector<std::string>{"social", "login"}));
}

namespace {

// Login hooks set up before the platform makes its user controller.
class LoginHookTest : public FakeServerFixture {
protected:
    // Not called from a SetUp, so that a test can register hooks while Instance() is still null.
    QuarloPlatformUserController& MakeUsers() {
        return QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }
    void LogIn(QuarloPlatformUserController& users) {
        Await(users.Login(0, users.BuildOptionalLoginDataModel(true), std::nullopt, {}));
    }
};

}  // namespace

TEST_F(LoginHookTest, HooksMadeBeforeTheControllerRegisterWhenItIsMade) {
    ASSERT_EQ(QuarloUserController::Instance(), nullptr);
    int every = 0;
    int once = 0;
    int removed = 0;
    LoginActionRegistration everyLogin;
    LoginActionRegistration nextLogin;
    LoginActionRegistration cancelled;
    // Returns true although there is no controller yet: the registration is taken and waits for
    // one to be made.
    EXPECT_TRUE(everyLogin.Register([&](const Response&) { ++every; }));
    EXPECT_TRUE(nextLogin.RegisterOnce([&](const Response&) { ++once; }));
    EXPECT_TRUE(cancelled.Register([&](const Response&) { ++removed; }));
    EXPECT_TRUE(everyLogin.Registered());
    // Taken back before the controller exists, so the pending entry must not reach the
    // controller's list later.
    cancelled.Remove();
    EXPECT_FALSE(cancelled.Registered());

    QuarloPlatformUserController& users = MakeUsers();
    LogIn(users);
    LogIn(users);
    EXPECT_EQ(every, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(removed, 0);

    // After a login, a one-shot runs at once and never again.
    int late = 0;
    // Registered after two successful logins, so its one run is used up inside this call and the
    // next login skips it.
    users.RunOnceOnLogin([&](const Response&) { ++late; });
    EXPECT_EQ(late, 1);
    LogIn(users);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(every, 3);
}

// An owner that leaves the list from its action's first run, which a held
// login answer runs inside Register, is not called again and may go.
TEST_F(LoginHookTest, AnEntryRemovedFromItsOwnFirstRunIsGone) {
    QuarloPlatformUserController& users = MakeUsers();
    LogIn(users);
    int runs = 0;
    auto owner = std::make_unique<LoginActionRegistration>();
    // A raw pointer for the lambda, which runs while owner->Register is still executing and must
    // not own the object that holds it.
    LoginActionRegistration* self = owner.get();
    EXPECT_TRUE(owner->Register([&runs, self](const Response&) {
        ++runs;
        self->Remove();
    }));
    EXPECT_EQ(runs, 1);
    // Register returned true because the action was accepted; Registered() gives the state now,
    // after the action removed its own entry.
    EXPECT_FALSE(owner->Registered());
    // The owner is destroyed before the next login. An entry left in the list would then call
    // Remove through a pointer to a dead object.
    owner.reset();
    LogIn(users);
    EXPECT_EQ(runs, 1);
}
