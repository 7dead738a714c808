/*
 * Checks the controller that reports numbered start-up and match events to the server, and the
 * rules by which it refuses some. An event can demand a transaction id, a first-time send, ids
 * that must have gone before and ids that must not have. The transaction id comes from the answer
 * to event 1, so tests send that one first. A refused call completes without a value and sends
 * nothing, which is why tests compare both the result and the bodies the peer received. State
 * lives in the controller, and a test that needs a new run makes its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloStateController.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;
using namespace std::chrono_literals;
using Ids = std::vector<int32_t>;

// Used for both the configuration and the user controller; it is the number expected in "aSId".
constexpr int32_t kStoreId = 7;

class RestTrackingTest : public FakeServerFixture {
protected:
    // A configuration whose production environment has the "User" host (the
    // peer) unless told otherwise.
    void StoreConfig(bool withUserHost = true) {
        QuarloConfig config;
        config.game.storeID = kStoreId;
        config.remote.sharedAssetsRemoteConfigProviderConfig = "APPSETTINGS";
        std::vector<ServerDetails> servers;
        if (withUserHost)
            servers.emplace_back("User", peer.BaseUrl());
        ServerEnvironment prod("Prod", servers, false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
    }

    // The shared controller remembers sent ids and the transaction id from one call to the next
    // within a test.
    QuarloRestTrackingController& Tracking() { return QO::C().RestTracking(); }

    std::optional<Response> Track(int32_t id, bool withTransactionId, bool once, Ids triggered = {},
                                  Ids didntTrigger = {}) {
        return Track(Tracking(), id, withTransactionId, once, std::move(triggered),
                     std::move(didntTrigger));
    }
    // On a controller of its own: a run of the app from the start.
    std::optional<Response> Track(QuarloRestTrackingController& tracking, int32_t id,
                                  bool withTransactionId, bool once, Ids triggered = {},
                                  Ids didntTrigger = {}) {
        // Await steps the app until the task ends. Tests that look at a request in flight call
        // TrackEvent directly.
        return Await(tracking.TrackEvent(id, withTransactionId, once, std::move(triggered),
                                         std::move(didntTrigger)));
    }

    std::vector<json> Bodies() const { return server.Received("trackEvent"); }
    // Read from what the peer received, so an event whose answer was a failure is listed too.
    Ids SentIds() const {
        Ids ids;
        for (const json& body : Bodies())
            ids.push_back(body["eId"].get<int32_t>());
        return ids;
    }

    void AnswerTrackingWith(json answer) { server.AnswerWith("trackEvent", std::move(answer)); }
};

}  // namespace

TEST_F(RestTrackingTest, TheOrderAndRepetitionRulesOfTheAppsEvents) {
    StoreConfig();
    // Every id in `triggered` must have gone before, and none in `didntTrigger` may have.
    struct Call {
        const char* what;
        int32_t id;
        bool withTransactionId;
        bool once;
        Ids triggered;
        Ids didntTrigger;
        const char* refusal;  // the Warn line's text, or null when it is sent
    };
    const Ids lobbyNeeds{1, 2, 3};
    const Ids matchEvents{101, 102, 103, 104};
    // The calls share one controller and build on each other, so the order is part of the test.
    // "lobby ready too early" needs 1, 2 and 3 when only 1 has gone and is refused over 2; after 2
    // and 3 the same call goes through. Event 100 is refused later because 101 has gone by then,
    // not because it is a repeat, as that call has the once-only rule off.
    const std::vector<Call> calls{
        {"start-up done before launch",
         2,
         true,
         true,
         {1},
         {},
         "Fire tracking event (id = 2) has failed - There is no valid transaction ID"},
        {"app launch", 1, false, true, {}, {}, nullptr},
        {"app launch again",
         1,
         false,
         true,
         {},
         {},
         "Fire tracking event (id = 1) has cancelled - event has already triggered and sets to "
         "triggered once"},
        {"lobby ready too early",
         4,
         true,
         true,
         lobbyNeeds,
         {5},
         "Fire tracking event (id = 4) has cancelled - The event (id =2) that on the condition "
         "has not triggered "},
        {"start-up done", 2, true, true, {1}, {}, nullptr},
        {"first popup", 3, true, true, {1}, {5}, nullptr},
        {"lobby ready", 4, true, true, lobbyNeeds, {5}, nullptr},
        {"play button", 100, true, true, {}, matchEvents, nullptr},
        {"socket starts", 101, true, true, {}, {}, nullptr},
        {"play button during a match",
         100,
         true,
         false,
         {},
         matchEvents,
         "Fire tracking event (id = 100) has cancelled - The event (id =101) that on the "
         "condition has triggered "},
        {"socket connected", 102, true, true, {}, {}, nullptr},
        {"game found", 103, true, true, {}, {}, nullptr},
        {"match started", 104, true, true, {}, {}, nullptr},
        // Without the once-only rule an event may go again.
        {"socket connected again", 102, true, false, {}, {}, nullptr},
    };
    Ids expectedIds;
    for (const Call& call : calls) {
        Logs().Clear();
        const auto answer =
            Track(call.id, call.withTransactionId, call.once, call.triggered, call.didntTrigger);
        if (call.refusal != nullptr) {
            EXPECT_FALSE(answer.has_value()) << call.what;
            EXPECT_EQ(LinesWith(call.refusal).size(), 1u) << call.what;
        } else {
            ASSERT_TRUE(answer.has_value()) << call.what;
            EXPECT_TRUE(answer->Success()) << call.what;
            EXPECT_TRUE(Logged("Tracking Event has triggered, id = " + std::to_string(call.id)))
                << call.what;
            expectedIds.push_back(call.id);
        }
        // Compared after every call, so a refused event that still reached the peer is found at
        // the call that caused it.
        EXPECT_EQ(SentIds(), expectedIds) << call.what;
    }
    EXPECT_EQ(Tracking().ParentTransactionId(), FakeGameServer::FIRST_TRANSACTION_ID);
    for (const json& body : Bodies()) {
        // Event 1 is sent without a transaction id, since its own answer is what supplies one.
        if (body["eId"] != 1) {
            EXPECT_EQ(body["pTId"], FakeGameServer::FIRST_TRANSACTION_ID) << body.dump();
        }
    }
}

TEST_F(RestTrackingTest, AFailedAnswerFreesTheIdAndLeavesNoTransactionId) {
    StoreConfig();
    ExpectErrors({"Failed to send rest tracking event"});
    AnswerTrackingWith(FakeGameServer::Failure(17, "tracking down"));
    EXPECT_FALSE(Track(1, false, true).has_value());
    EXPECT_TRUE(Logged("Failed to send rest tracking event, returned error 17: tracking down"));
    // The id is released after a failure; otherwise the once-only rule would refuse the retry for
    // the rest of the run.
    EXPECT_FALSE(Tracking().IsEventAlreadyTriggered(1));
    // -1 stands for no transaction id.
    EXPECT_EQ(Tracking().ParentTransactionId(), -1);
    EXPECT_FALSE(Track(2, true, true, {1}).has_value()) << "still no transaction id";
    EXPECT_EQ(SentIds(), Ids{1});

    // Once the server answers again, event 1 may go again and unlocks the others.
    AnswerTrackingWith(FakeGameServer::Success({{"tTId", 55}}));
    EXPECT_TRUE(Track(1, false, true).has_value());
    EXPECT_EQ(Tracking().ParentTransactionId(), 55);
    EXPECT_TRUE(Track(2, true, true, {1}).has_value());
    // Event 1 appears twice, for the failed and the successful try. The refused first try of event
    // 2 leaves no trace.
    EXPECT_EQ(SentIds(), (Ids{1, 1, 2}));
}

TEST_F(RestTrackingTest, AnIdCountsAsSentWhileItsRequestIsInFlight) {
    StoreConfig();
    // The task is not awaited, so the request is still open when the second call comes.
    auto first = Tracking().TrackEvent(1, false, true);
    ASSERT_FALSE(first.Completed());
    auto second = Tracking().TrackEvent(1, false, true);
    // No frame has been stepped since the call, so being complete already means the refusal was
    // decided on the spot.
    ASSERT_TRUE(second.Completed()) << "refused without a request";
    EXPECT_FALSE(second.Result().has_value());
    EXPECT_TRUE(Logged("Fire tracking event (id = 1) has cancelled - event has already triggered"));
    // An event that needs event 1 sees it as sent.
    auto needsLaunch = Tracking().TrackEvent(3, false, true, {1});
    EXPECT_TRUE(Await(first).has_value());
    EXPECT_TRUE(Await(needsLaunch).has_value());
    // Two requests: events 1 and 3. The refused second call for event 1 made none.
    EXPECT_EQ(SentIds().size(), 2u);
}

TEST_F(RestTrackingTest, BadTransactionIdsLeaveTheEventsThatNeedOneRefused) {
    StoreConfig();
    // The three answers hold no id, an id given as text and a number that is not whole. None is
    // converted: "7001" is not read as 7001, nor 1.5 as 1.
    for (const json& answer :
         {FakeGameServer::Success(), FakeGameServer::Success({{"tTId", "7001"}}),
          FakeGameServer::Success({{"tTId", 1.5}})}) {
        // A new controller per answer, because event 1 counts as sent after a successful answer
        // and could not go again.
        QuarloRestTrackingController run;
        AnswerTrackingWith(answer);
        Logs().Clear();
        // A bad transaction id does not make the send a failure: the event still counts as sent,
        // and just the events that demand the id stay blocked.
        EXPECT_TRUE(Track(run, 1, false, true).has_value()) << answer.dump();
        EXPECT_TRUE(Logged("holds no integer \"tTId\"")) << answer.dump();
        EXPECT_EQ(run.ParentTransactionId(), -1) << answer.dump();
        EXPECT_FALSE(Track(run, 2, true, true, {1}).has_value()) << answer.dump();
    }
}

TEST_F(RestTrackingTest, TheBodyAsThePeerReceivesItWithAndWithoutAdditionalData) {
    StoreConfig();
    QuarloPlatformUserController& users =
        QuarloPlatformUserController::Initialize(peer.BaseUrl(), kStoreId, peer.BaseUrl(), true);
    const std::string deviceId = QuarloStateController::Instance().GetDeviceId();
    ASSERT_FALSE(deviceId.empty());

    ASSERT_TRUE(Track(1, false, true).has_value());
    // Before login: no user and no token.
    ASSERT_TRUE(Track(2, true, true, {1}).has_value());
    ASSERT_TRUE(Await(users.Login(0, std::nullopt, std::nullopt, {})).has_value());
    ASSERT_TRUE(Track(3, true, true, {1}).has_value());

    const auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 3u);
    const json launch = {
        {"eId", 1}, {"dId", deviceId}, {"plm", 2}, {"aVn", users.GetVersionCode()}};
    // The bodies are compared as text, so the order of the members counts as well as their values.
    EXPECT_EQ(bodies[0].dump(), launch.dump()) << "members in the server's order";

    json beforeLogin = launch;
    beforeLogin["eId"] = 2;
    beforeLogin["pTId"] = FakeGameServer::FIRST_TRANSACTION_ID;
    // Without a user the two login members are present and null, not left out.
    beforeLogin["uId"] = nullptr;
    beforeLogin["lTn"] = nullptr;
    beforeLogin["aSId"] = kStoreId;
    EXPECT_EQ(bodies[1].dump(), beforeLogin.dump());

    json afterLogin = beforeLogin;
    // Assigning to members that exist keeps their places, so the login changes values and not the
    // layout.
    afterLogin["eId"] = 3;
    afterLogin["uId"] = 1000001;
    afterLogin["lTn"] = "peer-login-token";
    EXPECT_EQ(bodies[2].dump(), afterLogin.dump());

    for (const auto& request : peer.Requests("/trackEvent"))
        EXPECT_TRUE(request.Header("Digest").empty()) << "sent unsigned";
    // The logged request bodies keep neither the device id nor the token.
    EXPECT_TRUE(Logged("trackEvent"));
    // The check above proves that a request was logged at all; without it this loop could pass on
    // an empty log.
    for (const auto& line : Logs().Lines()) {
        EXPECT_EQ(line.message.find(deviceId), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("peer-login-token"), std::string::npos) << line.message;
    }
}

TEST_F(RestTrackingTest, WithoutTheUserHostTrackingIsOffForTheRun) {
    StoreConfig(false);
    Logs().Clear();
    // This first use of the controller makes it look for the host, so the log is cleared just
    // before and must then hold exactly one warning.
    EXPECT_FALSE(Tracking().HasClient());
    EXPECT_EQ(LinesWith("No server host with name \"User\" defined in Quarlo config file. Rest "
                        "tracking will be disabled for this session.")
                  .size(),
              1u);
    Logs().Clear();
    EXPECT_FALSE(Track(1, false, true).has_value());
    EXPECT_FALSE(Track(2, true, true, {1}).has_value());
    EXPECT_TRUE(Bodies().empty());
    // With tracking off, calls end before the rules are looked at. Event 2 would otherwise be
    // refused for its missing transaction id and log it.
    EXPECT_FALSE(Logged("Fire tracking event")) << "no refusal lines either";
}

TEST_F(RestTrackingTest, TheClientIsMadeOnceTheConfigurationArrives) {
    auto& tracking = Tracking();
    EXPECT_FALSE(tracking.HasClient());
    EXPECT_FALSE(Track(1, false, true).has_value());
    StoreConfig();
    // The controller already exists and picks up the stored configuration while a frame runs.
    Step();
    EXPECT_TRUE(tracking.HasClient());
    // The earlier call failed for lack of a client and did not mark id 1 as sent, so the once-only
    // rule lets it go now.
    EXPECT_TRUE(Track(1, false, true).has_value());
}

TEST_F(RestTrackingTest, ALongLoadingIsReportedOnceTheThresholdIsReached) {
    StoreConfig();
    // The report goes to its own path on the same peer, which needs an answer of its own.
    peer.On("POST", "/saveLog", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Json(200, {{"saveLog", {{"sts", "S"}}}});
    });
    QuarloBugReportController::Instance().SetReportHost(peer.BaseUrl());
    struct Case {
        const char* name;
        json remote;
        engine::Duration loading;
        bool reported;
    };
    // A report needs the switch on and the time reached: 5 s against 5.0 reports, 3 s does not.
    // Without a threshold 10 s stays below the default of 30. The last case passes its threshold
    // of 1.0 but lacks the switch, which is off when not given.
    for (const Case& c : {
             Case{"reached",
                  {{"ReportLoadingTimeEnabled_Prod", true},
                   {"ReportLoadingTimeThreshold_Prod", 5.0}},
                  5s,
                  true},
             Case{"not yet",
                  {{"ReportLoadingTimeEnabled_Prod", true},
                   {"ReportLoadingTimeThreshold_Prod", 5.0}},
                  3s,
                  false},
             Case{"default threshold of 30 s",
                  {{"ReportLoadingTimeEnabled_Prod", true}},
                  10s,
                  false},
             Case{"switched off", {{"ReportLoadingTimeThreshold_Prod", 1.0}}, 5s, false},
         }) {
        device.SetRemoteValues(FakeDevice::Remote::AppSettings, c.remote);
        // Made after the remote values are set, and new for each case so that events 1 and 2 can
        // go again and the loading time starts from zero.
        QuarloRestTrackingController run;
        // The peer keeps the requests of earlier cases, so each case counts from here.
        const size_t before = peer.Requests("/saveLog").size();
        ASSERT_TRUE(Track(run, 1, false, true).has_value()) << c.name;
        // The time between events 1 and 2 is the loading time that is measured.
        StepFor(c.loading);
        ASSERT_TRUE(Track(run, 2, true, true, {1}).has_value()) << c.name;
        if (c.reported) {
            ASSERT_TRUE(peer.WaitForRequests(before + 1, 5000ms, "/saveLog")) << c.name;
            PumpUntil([] { return false; }, 50ms);
            const auto report = json::parse(peer.Requests("/saveLog").back().body);
            EXPECT_EQ(report["tId"], "Load Events Timer") << c.name;
            EXPECT_EQ(report["den"], "Load event timer exceeded") << c.name;
        } else {
            // The condition is never true, so this pumps for the whole 50 ms and gives an unwanted
            // report time to arrive before the count is compared.
            PumpUntil([] { return false; }, 50ms);
            EXPECT_EQ(peer.Requests("/saveLog").size(), before) << c.name;
        }
    }
}
