/*
 * Runs the platform's in-app message controller against a fake server and checks how it takes in
 * login documents and replies, which request bodies it sends and what it does when a request
 * fails. Login documents reach the store through a hook that Initialize registers, while the fetch
 * calls send a request and feed the reply into the same store. Two recording subclasses note the
 * error popups and the triggered events, so the tests can tell a silent failure from a visible
 * one. Tests call Initialize themselves, because its timing relative to the login is part of what
 * is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCraftingToken.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/ImsFixtures.h"
#include "support/fake_server/FakeServerFixture.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using json = engine::Json;

// The popups manager, recording the error popups it is asked for (true for
// the network form) and showing none.
class RecordingPopups : public QuarloPopupsManager {
public:
    // Finishes at once and calls neither of the two callbacks, so code waiting for the popup goes
    // on without a user's answer.
    engine::Task<void> ShowError(bool isNetworkError, std::optional<std::string>,
                                 std::optional<std::string>, std::optional<std::string>,
                                 std::function<void()>, std::function<void()>,
                                 std::optional<std::string>, bool, bool) override {
        errors.push_back(isNetworkError);
        co_return;
    }
    std::vector<bool> errors;
};

// The controller, recording the events it is asked to trigger together with
// whether the store held the zone named by `expectedZone` at that moment.
class TriggerRecordingController : public QuarloPlatformIMSController {
public:
    using QuarloPlatformIMSController::QuarloPlatformIMSController;
    // The note is taken before the base method runs, so it shows the store as the caller left it.
    // An event 52 triggered without deletion while the expected zone is present is recorded as "52
    // stored".
    engine::Task<void> TriggerEvent(const std::string& eventId,
                                    bool deleteAfterTriggering) override {
        triggered.push_back(eventId + (deleteAfterTriggering ? " delete" : "") +
                            (Model().GetInteractionZone(expectedZone) ? " stored" : ""));
        co_await QuarloPlatformIMSController::TriggerEvent(eventId, deleteAfterTriggering);
    }
    std::string expectedZone;
    std::vector<std::string> triggered;
};

// The bytes the REST client sends for a body: its members in their order,
// indented by two.
std::string Wire(const std::string& compact) {
    // Parsing and dumping keeps the member order, so comparing with a raw body checks order and
    // indentation as well as the values.
    return json::parse(compact).dump(2);
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<IMSInteractionZone>>& zones) {
    std::vector<std::string> ids;
    for (const auto& zone : zones)
        ids.push_back(zone->Id());
    return ids;
}

// The in-app-message controller on the fake server's "IMS" host, with a
// signed-in-able user controller on its "User" host and a recording popups
// manager.
class PlatformIMSTest : public FakeServerFixture {
protected:
    // The configuration has to be stored before the controller is built, because the last
    // constructor argument looks up the "IMS" host in it. Both hosts point at the same fake
    // server.
    void SetUp() override {
        FakeServerFixture::SetUp();
        QuarloConfig config;
        ServerEnvironment prod(
            "Prod", {ServerDetails("User", peer.BaseUrl()), ServerDetails("IMS", peer.BaseUrl())},
            false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        popups = &engine::GameObject::Create("Popups")->AddComponent<RecordingPopups>();
        ims = std::make_unique<TriggerRecordingController>(
            nullptr, nullptr, nullptr, nullptr, nullptr, QO::C().Env().GetServerHost("IMS"));
        // Counts the documents that were really taken in. Refused ones do not raise this event, so
        // an unchanged count means that nothing was parsed.
        parsed = ims->OnImsDataParsed.AddScoped([this](const json&) { ++documents; });
    }
    // Takes things down in reverse: the subscription goes before the controller that owns its
    // event, and the controller goes before the server and the rest of the base fixture.
    void TearDown() override {
        parsed.Reset();
        ims.reset();
        FakeServerFixture::TearDown();
    }

    // A failed assertion here leaves only this helper. The calling test is marked as failed but
    // continues with its next statement.
    void LogIn() {
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }
    // The raw bodies of the "ims" requests, oldest first.
    std::vector<std::string> ImsBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : peer.Requests("/ims"))
            bodies.push_back(request.body);
        return bodies;
    }
    // The ids come in the map's order, which says nothing about document order. The tests that use
    // this expect a single zone, so it does not matter to them.
    std::vector<std::string> StoredZoneIds() const {
        std::vector<std::string> ids;
        for (const auto& [id, zone] : ims->Model().GetIzones())
            ids.push_back(id);
        return ids;
    }

    // Plain pointers to objects that the fixture does not own; only the controller below is owned
    // and released here.
    QuarloPlatformUserController* users = nullptr;
    RecordingPopups* popups = nullptr;
    std::unique_ptr<TriggerRecordingController> ims;
    engine::ScopedSubscription parsed;
    int documents = 0;
};

TEST_F(PlatformIMSTest, InitializeTwiceRegistersOnce) {
    auto& reload = QO::C().Get<QuarloReloadController>().OnReload;
    // The count is taken before the first call because other parts may already be subscribed. Only
    // the growth by one matters.
    const size_t reloadSubscribers = reload.Count();
    ims->Initialize();
    ims->Initialize();
    EXPECT_TRUE(ims->IsInitialized());
    EXPECT_EQ(reload.Count(), reloadSubscribers + 1);
    EXPECT_EQ(ims->Model().MultiBannerLocations(),
              (std::vector<std::string>{"L2", "L1", "M1", "GI3", "E2", "E1", "E3"}));

    server.SetLoginIms(ImsFixture("server_order.json"));
    LogIn();
    EXPECT_EQ(documents, 1) << "the login hook runs once per login";

    // The reload clears what the login stored.
    reload.Invoke();
    // The reload subscription empties the model, so zones and events of the old session do not
    // live on into the next one.
    EXPECT_TRUE(ims->Model().GetIzones().empty());
    EXPECT_FALSE(ims->Model().HasEvents());
}

TEST_F(PlatformIMSTest, InitializeAfterLoginReadsTheKeptLoginAnswer) {
    server.SetLoginIms(ImsFixture("server_order.json"));
    LogIn();
    ims->Initialize();
    // The login was over before the hook could be registered, so the single document comes from
    // the login answer that the user controller kept.
    EXPECT_EQ(documents, 1);
    EXPECT_NE(ims->Model().GetInteractionZone("7200"), nullptr);
}

// A document that cannot be read is logged; the login goes on.
TEST_F(PlatformIMSTest, AFailingLoginDocumentDoesNotStopTheLogin) {
    class Failing : public QuarloPlatformIMSController {
    public:
        using QuarloPlatformIMSController::QuarloPlatformIMSController;
        // Throws in place of the real parsing, which brings the login hook into its error path
        // whatever the document holds.
        void UpdateModel(const json&, bool) override { throw std::runtime_error("bad zone"); }
    };
    ExpectErrors({"Hit an exception when parsing IMS data from login."});
    // The fixture's own controller stays uninitialised here, so this one alone handles the login
    // document.
    Failing failing;
    failing.Initialize();
    server.SetLoginIms(ImsFixture("server_order.json"));
    bool laterActionRan = false;
    // A second login action shows that the exception ended inside the controller's hook and did
    // not cut off the rest of the login.
    const auto later = users->RunOnLogin([&](const Response&) { laterActionRan = true; }, 200);
    LogIn();
    // The action writes to a local variable by reference, and the user controller outlives the
    // test body, so it has to be removed before that variable goes.
    users->RemoveRunOnLogin(later);
    EXPECT_TRUE(laterActionRan);
    EXPECT_TRUE(
        Logged("Skipping IMS parsing but continuing onwards because app shouldn't be "
               "stopped over this.\nException:\n"));
    EXPECT_TRUE(Logged("bad zone"));
}

// Zone ids run against their sorted order, so a key-sorting reader anywhere
// between the socket and the store would swap them.
TEST_F(PlatformIMSTest, LoginDocumentKeepsTheServersOrder) {
    ims->Initialize();
    server.SetLoginIms(ImsFixture("server_order.json"));
    LogIn();
    EXPECT_EQ(Ids(ims->Model().ZonesOfTemplate("FBB")), (std::vector<std::string>{"7200", "3100"}));
    // The ids 5000, 9100, 1100 are in neither rising nor falling order, so no sort by id could
    // give this result by chance.
    EXPECT_EQ(Ids(ims->Model().GetBannersByLocation("L1")),
              (std::vector<std::string>{"5000", "9100", "1100"}));
}

TEST_F(PlatformIMSTest, LoginReplacesTheStoreAndALaterReplyMerges) {
    ims->Initialize();
    // Fills the store before the login, so that there is something for the login to replace. Zone
    // 8800 is the marker: gone after the login and back after the reply.
    ims->UpdateModel(ImsFixture("merge.json"), false);
    ASSERT_NE(ims->Model().GetInteractionZone("8800"), nullptr);

    server.SetLoginIms(ImsFixture("server_order.json"));
    LogIn();
    EXPECT_EQ(ims->Model().GetInteractionZone("8800"), nullptr) << "the login replaces";
    EXPECT_EQ(ims->Model().GetEvent("2"), nullptr);

    server.SetImsReply(ImsFixture("merge.json"));
    Await(ims->FetchNewData(2, false, std::nullopt, json::object()));
    EXPECT_NE(ims->Model().GetInteractionZone("8800"), nullptr);
    EXPECT_NE(ims->Model().GetInteractionZone("7200"), nullptr) << "a reply merges";
    EXPECT_NE(ims->Model().GetEvent("11"), nullptr);
    EXPECT_TRUE(popups->errors.empty());
}

TEST_F(PlatformIMSTest, LoginWithoutADocumentLeavesTheStore) {
    // In the last case a full document sits inside an array. It is not unwrapped: only an object
    // counts as a document.
    const std::vector<std::pair<std::string, std::optional<json>>> cases = {
        {"no ims", std::nullopt},
        {"empty array", json::array()},
        {"array", json::array({ImsFixture("server_order.json")})},
    };
    ims->Initialize();
    for (const auto& [name, binding] : cases) {
        SCOPED_TRACE(name);
        const auto& section = binding;  // a name lambdas can capture on every compiler
        // Brings the store back to the one known zone for each case. This raises the document
        // count itself, so the count is read afterwards.
        ims->UpdateModel(ImsFixture("merge.json"), true);
        const int before = documents;
        server.EditLogin([&](json& login) {
            if (section)
                login["ims"] = *section;
            else
                login.erase("ims");
        });
        bool laterActionRan = false;
        const auto later = users->RunOnLogin([&](const Response&) { laterActionRan = true; }, 200);
        LogIn();
        users->RemoveRunOnLogin(later);
        EXPECT_TRUE(laterActionRan) << "login goes on";
        EXPECT_EQ(documents, before);
        EXPECT_EQ(StoredZoneIds(), (std::vector<std::string>{"8800"}));
        // UpdateModel logs this line when it is given an empty array. Its absence shows that the
        // login hook sorts such values out before calling UpdateModel.
        EXPECT_FALSE(Logged("Cannot update ims."));
    }
}

TEST_F(PlatformIMSTest, UpdateModelRefusesEmptyDocuments) {
    const std::vector<std::pair<json, std::string>> cases = {
        {json(), "IMS data is null."},
        {json::object(), "IMS data is an empty object."},
        {json::array(), "IMS data is an empty array."},
    };
    ims->UpdateModel(ImsFixture("merge.json"), false);
    int promos = 0;
    ims->PromoRoomDataArrived = [&] { ++promos; };
    for (const auto& [document, warning] : cases) {
        SCOPED_TRACE(warning);
        // The second warning is the same for all three cases, so without clearing, a line from an
        // earlier round would satisfy the check.
        Logs().Clear();
        const int before = documents;
        ims->UpdateModel(document, true);
        EXPECT_TRUE(Logged(warning));
        EXPECT_TRUE(Logged("Cannot update ims."));
        EXPECT_EQ(documents, before);
        EXPECT_EQ(StoredZoneIds(), (std::vector<std::string>{"8800"}));
    }
    // Summed over all the rounds: a refused document must not reach the promotion hook either.
    EXPECT_EQ(promos, 0);
}

TEST_F(PlatformIMSTest, PromoRoomZonesRaiseTheHookOnce) {
    const auto zone = [](const json& location) {
        return json{{"tId", "S1"}, {"mTe", "B"}, {"lon", location}};
    };
    // The first document has two promotion rooms, R1 and RT, and still raises the hook once. The
    // second has a banner elsewhere and a zone with no location, and the third has no zones at
    // all, so neither raises it.
    const std::vector<std::pair<json, int>> cases = {
        {{{"iZMp", {{"1", zone("R1")}, {"2", zone("L1")}, {"3", zone("RT")}}}}, 1},
        {{{"iZMp", {{"1", zone("L1")}, {"2", {{"tId", "PO"}, {"mTe", "P"}}}}}}, 0},
        {{{"evs", json::object()}}, 0},
    };
    for (const auto& [document, raised] : cases) {
        SCOPED_TRACE(document.dump());
        int promos = 0;
        // Set anew in each round because it captures that round's counter by reference. The old
        // hook would write to a variable that no longer exists.
        ims->PromoRoomDataArrived = [&] { ++promos; };
        ims->UpdateModel(document, false);
        EXPECT_EQ(promos, raised);
    }
    // Unset, a promotion room changes nothing else.
    ims->PromoRoomDataArrived = nullptr;
    ims->UpdateModel({{"iZMp", {{"9", zone("R2")}}}}, false);
    EXPECT_NE(ims->Model().GetInteractionZone("9"), nullptr);
}

TEST_F(PlatformIMSTest, FetchNewDataBodies) {
    QuarloGoodsList payout;
    payout.AddGood(GoodCoins(500, 0));
    struct Case {
        std::string name;
        bool levelledUp;
        std::optional<QuarloGoodsList> goods;
        json extra;
        std::string body;
    };
    // The aVe member is sent even without goods, then as null, while iLp appears only for a
    // level-up. Extra members come last, as tId does here, and the payout of 500 coins becomes one
    // entry with quy 500.
    const std::vector<Case> cases = {
        {"bare", false, std::nullopt, json::object(), R"({"eId":2,"aVe":null})"},
        {"level-up", true, std::nullopt, json::object(), R"({"eId":2,"aVe":null,"iLp":true})"},
        {"table and payout", false, payout, json{{"tId", 31}},
         R"({"eId":2,"aVe":{"gLt":[{"gTe":"C","quy":500,"id":0}]},"tId":31})"},
    };
    for (const auto& c : cases)
        Await(ims->FetchNewData(2, c.levelledUp, c.goods, c.extra));
    const auto bodies = ImsBodies();
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same
    // counter. Each request was awaited in turn, so body i belongs to case i.
    ASSERT_EQ(bodies.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(bodies[i], Wire(cases[i].body)) << cases[i].name;
    // The reply held {} each time: refused, and no popup, no event.
    EXPECT_TRUE(popups->errors.empty());
    EXPECT_TRUE(ims->triggered.empty());
}

TEST_F(PlatformIMSTest, FetchNewDataSwallowsFailures) {
    ExpectErrors({"Network Exception was raised during request"});
    ims->UpdateModel(ImsFixture("merge.json"), false);
    server.RefuseIms();
    Await(ims->FetchNewData(2, false, std::nullopt, json::object()));
    server.DropIms();
    Await(ims->FetchNewData(2, false, std::nullopt, json::object()));
    // Neither a refusal nor a dropped connection touches the store or shows a popup. The caller
    // gets no sign of the failure beyond the log.
    EXPECT_EQ(StoredZoneIds(), (std::vector<std::string>{"8800"}));
    EXPECT_TRUE(popups->errors.empty());
    EXPECT_TRUE(ims->triggered.empty());
}

TEST_F(PlatformIMSTest, InsufficientFundsBodies) {
    Await(ims->FetchInsufficientFunds("52", "CK", 10, 25, 3, false, ""));
    // The template form takes the type code CK from the good's class, so both calls describe the
    // same good. The quantity sent is the shortfall, 25 - 10 = 15. The members iLp and mDa appear
    // only in the second body, and the event id travels as a string here, unlike in FetchNewData.
    Await(ims->FetchInsufficientFunds<GoodCraftingToken>("52", 10, 25, 3, true, "offer-7"));
    EXPECT_EQ(ImsBodies(),
              (std::vector<std::string>{
                  Wire(R"({"eId":"52","aVe":{"gLt":[{"gTe":"CK","quy":15,"id":3}]}})"),
                  Wire(R"({"eId":"52","aVe":{"gLt":[{"gTe":"CK","quy":15,"id":3}]},"iLp":true,)"
                       R"("mDa":"offer-7"})"),
              }));
}

TEST_F(PlatformIMSTest, InsufficientFundsOfTheBaseGoodClassSendsNothing) {
    ExpectErrors({"Cannot create insufficient funds event using type `QuarloGood`."});
    // The base class stands for no particular good, so the call ends before any request is made.
    // The task still completes, and only the log tells the caller.
    Await(ims->FetchInsufficientFunds<QuarloGood>("52", 10, 25, 3, false, ""));
    EXPECT_TRUE(
        Logged("Cannot create insufficient funds event using type `QuarloGood`. Please "
               "invoke method using an inheriting type."));
    EXPECT_TRUE(ImsBodies().empty());
    EXPECT_TRUE(popups->errors.empty());
    EXPECT_TRUE(ims->triggered.empty());
}

TEST_F(PlatformIMSTest, FailedInsufficientFundsShowsTheErrorAndTriggersNothing) {
    ExpectErrors({"Network Exception was raised during request"});
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"dropped", [this] { server.DropIms(); }},
        {"refused", [this] { server.RefuseIms(7); }},
    };
    // Matches the cases by index: a dropped connection asks for the network form of the popup, a
    // refusal by the server for the other one.
    const std::vector<bool> networkForm = {true, false};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        // The recorder keeps adding up, so it is cleared to make the comparison below mean exactly
        // one popup per failure.
        popups->errors.clear();
        cases[i].second();
        Await(ims->FetchInsufficientFunds("52", "CK", 10, 25, 3, false, ""));
        EXPECT_EQ(popups->errors, std::vector<bool>{networkForm[i]});
        EXPECT_TRUE(ims->triggered.empty());
        EXPECT_TRUE(ims->Model().GetIzones().empty());
    }
}

TEST_F(PlatformIMSTest, SuccessfulInsufficientFundsStoresThenTriggers) {
    std::vector<std::string> shown;
    ims->AddPopupShowingHandler(
        [&](const std::shared_ptr<IMSInteractionZone>& zone, QuarloPopupAddMode mode,
            const QuarloIMSController::ActionCallback& done) {
            shown.push_back(zone->Id() + " mode " + std::to_string(int(mode)));
            // Reports completion straight away and claims the zone by returning true.
            done(true);
            return true;
        },
        200);
    server.SetImsReply(ImsFixture("insufficient_funds.json"));
    // Must be set before the fetch, because the recorder looks the zone up while the call is still
    // running.
    ims->expectedZone = "5201";
    Await(ims->FetchInsufficientFunds("52", "CK", 10, 25, 3, false, ""));
    // Triggering acts on what the model holds, so the reply has to be stored first. The missing
    // "delete" shows that the event is left in place.
    EXPECT_EQ(ims->triggered, std::vector<std::string>{"52 stored"});
    StepFrames(2);
    // The reply's popup, shown over whatever shows.
    EXPECT_EQ(shown, std::vector<std::string>{"5201 mode 3"});
    EXPECT_TRUE(popups->errors.empty());
}

// The configured decision time-out, and the platform's own decision ids left
// to the base's unknown-id line until their handlers come.
TEST_F(PlatformIMSTest, DecisionsTimeOutAfterTheConfiguredTime) {
    ExpectErrors({"Execution of decision 9 timed out.",
                  "Quarlo IMS does not know how to handle decisions with ID 2"});
    // Works on a copy and stores it before the event is triggered, so that the shorter time-out of
    // half a second applies to this run.
    QuarloConfig config = *QO::Config();
    config.ims._executeDecisionTimeout = 0.5f;
    QuarloConfigManager::Store(config);
    ims->Initialize();
    // Ignores the callback it is given and so never reports back, which leaves the time-out as the
    // only way for this decision to end.
    ims->AddDecisionHandler(9, [](const auto&, auto) {});
    ims->UpdateModel(
        {{"evs", {{"13", {{"des", {{{"id", 9}, {"wet", 0}}, {{"id", 2}, {"wet", 1}}}}}}}}}, false);
    // Not awaited, since the test has to move the time forward itself while the task is waiting.
    engine::Forget(ims->TriggerEvent("13", false));
    // At 400 ms the limit of 500 ms has not passed and nothing is logged; the next 200 ms bring
    // the total to 600 ms and the line appears.
    StepFor(engine::Milliseconds(400));
    EXPECT_FALSE(Logged("Execution of decision 9 timed out."));
    StepFor(engine::Milliseconds(200));
    EXPECT_TRUE(Logged("Execution of decision 9 timed out."));
    StepFrames(2);
    // Decision 2 has the higher weight and comes second. Its line shows that a time-out does not
    // end the event's remaining decisions.
    EXPECT_TRUE(Logged("Quarlo IMS does not know how to handle decisions with ID 2"));
}

// The task form yields what the base's generic popup yields (its content and
// stretching are the base's); without a popup adapter that is no overlay.
TEST_F(PlatformIMSTest, GenericPopupWithoutAnOverlayIsNull) {
    // The task has to finish with a null result instead of staying pending, so callers must check
    // for null before they use the overlay.
    EXPECT_EQ(Await(ims->CreateGenericImsPopupAsync(QuarloPopupAddMode::AddToQueueEnd, std::nullopt,
                                                    std::nullopt, true)),
              nullptr);
    EXPECT_TRUE(Logged("No overlay popup to put the in-app message into."));
}

}  // namespace
