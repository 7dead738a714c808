/*
 * Drives the race client against a scripted server and checks both ends: the request as the peer
 * received it, and the model or empty result that comes back. A test first sets the answers, then
 * awaits a command, then reads the peer's requests, the log and the errors kept by the adapter.
 * Refused commands and failed transfers yield no value and reach the adapter with a status. Fields
 * that are missing or of the wrong type still yield a model, filled with defaults and with a line
 * in the log.
 */
#include "race/comms/RaceRestImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Base64.h"
#include "engine/net/Sha1.h"
#include "goods/kinds/GoodCoins.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "support/GoodsJson.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;

// Keeps the reports to the host game in the order they came. A report made without a status is
// stored with an empty one, so a test can tell it from a report that names its reason.
class RecordingCommsAdapter : public ICommsGameAdapter {
public:
    void OnCommsError(const std::string& command) override { errors.push_back({command, {}}); }
    void OnCommsError(const std::string& command, ResponseStatus failureReason) override {
        errors.push_back({command, failureReason});
    }

    struct Error {
        std::string command;
        std::optional<ResponseStatus> status;
    };
    std::vector<Error> errors;
};

// Gives -1 when the list holds no coins, so a missing good is not mistaken for a quantity of 0.
int64_t CoinsOf(const QuarloGoodsList& goods) {
    const GoodCoins* coins = goods.GetGood<GoodCoins>();
    return coins != nullptr ? coins->Quantity : -1;
}

using goods_json::Coins;

// Gives each test its own client and error list. The adapter is declared before the client that
// points to it, so it also outlives the client.
class RaceRestImplTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // The token is set on the client class and not on an instance. It comes back as the
        // Auth-Token header in the signing test.
        QuarloRestClient::SetLoginToken("race-token");
        comms = std::make_unique<RaceRestImpl>(peer.BaseUrl(), &adapter);
    }

    void TearDown() override {
        // The client goes before the base fixture takes down the peer it talks to.
        comms.reset();
        FakeServerFixture::TearDown();
    }

    // A progress answer with its participants, bundle paths and prizes
    // (none of a key when null).
    void AnswerProgress(json participants, json bundles = nullptr, json prizes = nullptr) {
        // Changes a copy of the default answer. Null erases a key while an empty array keeps it,
        // and the client treats the two differently for prizes: the missing key logs a warning.
        json answer = FakeRaceServer::DefaultProgress();
        answer["raceCompetitorsDataParam"] = std::move(participants);
        if (bundles.is_null())
            answer.erase("bundleAssets");
        else
            answer["bundleAssets"] = std::move(bundles);
        if (prizes.is_null())
            answer.erase("racePrizes");
        else
            answer["racePrizes"] = std::move(prizes);
        race.SetAnswer(FakeRaceServer::GET_PROGRESS, std::move(answer));
    }

    std::optional<RaceProgressModel> Progress() {
        return Await(comms->GetPlanProgress(plan, false));
    }

    RecordingCommsAdapter adapter;
    FakeRaceServer race{server};
    // The id 42 is the planId expected in the request bodies.
    RacePlanModel plan{42, 0, 0, nullptr};
    std::unique_ptr<RaceRestImpl> comms;
};

TEST_F(RaceRestImplTest, EachCommandGoesSignedUnderThePrefixWithItsBody) {
    // Without a claimable race the collect command is refused, which would leave an entry in the
    // error list that must be empty at the end.
    race.SetClaimable(json::array({Coins(10)}));
    Await(comms->GetRacePlans());
    // The flag is true here, yet the expected body holds the plan id alone, so the flag does not
    // travel in the body.
    Await(comms->GetPlanProgress(plan, true));
    Await(comms->AssignUserToRace(plan));
    Await(comms->ClaimRewards());

    // The body must match exactly, so an added or missing key fails the case.
    const struct {
        const char* command;
        const char* body;
    } cases[] = {
        {"getActivePlans", ""},
        {"getUserPlanProgress", R"({"planId":42})"},
        {"assignUserToRace", R"({"planId":42})"},
        {"collectPrize", R"({"collectScreenType":0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const auto requests = peer.Requests(std::string("/race/") + c.command);
        ASSERT_EQ(requests.size(), 1u);
        const auto& request = requests[0];
        // An empty text is not valid JSON and could not be parsed, so the command without a body
        // is compared directly. The others are parsed and written out again, which leaves
        // differences in spacing out of the comparison.
        if (*c.body == '\0')
            EXPECT_EQ(request.body, "") << "no body";
        else
            EXPECT_EQ(json::parse(request.body).dump(), c.body);
        // The value is taken from the request, as the test does not fix it in advance. It has to
        // be present, because it is a part of the signed text.
        const std::string utp = request.Header("utp");
        ASSERT_FALSE(utp.empty());
        // The signature is SHA-1 over the body, the key and the utp value joined in that order,
        // sent as Base64. For a command without a body the text is just the key and the utp value.
        const auto digest = engine::Sha1(request.body + "test-signing-key" + utp);
        ASSERT_TRUE(digest);
        EXPECT_EQ(request.Header("Digest"), engine::Base64::Encode(*digest));
        EXPECT_EQ(request.Header("Auth-Token"), "race-token");
    }
    // Four commands make four requests in total, so nothing was sent twice and no other request
    // was added.
    EXPECT_EQ(peer.Requests().size(), 4u);
    EXPECT_TRUE(adapter.errors.empty());
}

TEST_F(RaceRestImplTest, ThePlanListKeepsAnswerOrderAndItsTimes) {
    // An empty list is a good answer: the result has a value and that value is empty. No value at
    // all is kept for failures.
    race.SetAnswer(FakeRaceServer::GET_PLANS, {{"plns", json::array()}});
    const auto none = Await(comms->GetRacePlans());
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());

    // The ids 9, 3, 7 are out of order, so sorting them would show. 5,000,000,000 does not fit in
    // 32 bits and would come back changed if a time were narrowed. The last plan has no times and
    // must read 0 for both.
    race.SetAnswer(
        FakeRaceServer::GET_PLANS,
        {{"plns", json::array({
                      {{"racePlanId", 9}, {"lastEntryDateSec", 100}, {"raceEndDateSec", 200}},
                      {{"racePlanId", 3},
                       {"lastEntryDateSec", 5000000000LL},
                       {"raceEndDateSec", 6000000000LL}},
                      {{"racePlanId", 7}},
                  })}});
    const auto plans = Await(comms->GetRacePlans());
    ASSERT_TRUE(plans.has_value());
    ASSERT_EQ(plans->size(), 3u);
    const struct {
        int32_t id;
        int64_t lastEntry;
        int64_t end;
    } expected[] = {{9, 100, 200}, {3, 5000000000LL, 6000000000LL}, {7, 0, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& [id, model] = (*plans)[i];
        EXPECT_EQ(id, expected[i].id);
        EXPECT_EQ(model->PlanId(), expected[i].id);
        EXPECT_EQ(model->PlanLastEntryTime(), expected[i].lastEntry);
        EXPECT_EQ(model->PlanEndTime(), expected[i].end);
        // The plan list carries no participants; they come with the progress answer.
        EXPECT_TRUE(model->RaceModel().RaceParticipants.empty());
    }
    // Compares addresses, not contents: two plans must not share one race model, or the progress
    // of one would show up in the other.
    EXPECT_NE(&(*plans)[0].second->RaceModel(), &(*plans)[1].second->RaceModel());
}

TEST_F(RaceRestImplTest, TheProgressAnswer) {
    const auto read = Progress();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Status(), RaceStatus::InProgress);
    EXPECT_EQ(read->RaceEventId(), FakeRaceServer::DEFAULT_RACE_ID);
    // Above 2,147,483,647, so a signed 32-bit value could not hold it.
    EXPECT_EQ(read->RaceEndDate(), 4102444800LL);
    EXPECT_EQ(read->VictoryThreshold(), 10);
    EXPECT_EQ(read->AssetsBundles(),
              (std::vector<std::string>{"race/lobby_button.tar.gz", "race/join_popup.tar.gz",
                                        "race/race_popup.tar.gz"}));
    ASSERT_EQ(read->RacePlacementRewards().size(), 3u);
    // The rewards are in placement order, so index 1 is the second place.
    EXPECT_EQ(CoinsOf(read->RacePlacementRewards()[1]), 500);

    ASSERT_EQ(read->Participants().size(), 3u);
    const RaceParticipantModel& player = read->Participants()[0];
    // The last argument marks the player, and it is the first participant of the answer that gets
    // it.
    EXPECT_EQ(player, RaceParticipantModel("Player", 3, 2, "Avatar_M_1", true));
    EXPECT_EQ(read->Participants()[1],
              RaceParticipantModel("Rival One", 5, 1, "Avatar_F_2", false));
    EXPECT_FALSE(read->Participants()[2].IsPlayer);

    // The join answers a progress record the same way.
    const auto joined = Await(comms->AssignUserToRace(plan));
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(joined->Participants(), read->Participants());
}

TEST_F(RaceRestImplTest, BundlePathsAndPrizesAsTheAnswerHasThem) {
    // The id 7 and the letter "m" are joined to the key "Avatar_m_7", with the letter's case kept
    // as it was sent.
    const json participants = json::array({FakeRaceServer::Participant("Me", 7, "m", 0, 1)});
    // The null case removes the key and must give an empty list. The others show that two paths
    // are kept as two, in answer order, without filling up a third.
    const struct {
        json bundles;
        std::vector<std::string> expected;
    } bundleCases[] = {
        {nullptr, {}},
        {json::array({"lobby/b", "join/b"}), {"lobby/b", "join/b"}},
        {json::array({"lobby/b", "join/b", "race/b"}), {"lobby/b", "join/b", "race/b"}},
    };
    for (const auto& c : bundleCases) {
        SCOPED_TRACE(c.bundles.dump());
        AnswerProgress(participants, c.bundles, json::array());
        const auto read = Progress();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->AssetsBundles(), c.expected);
        ASSERT_EQ(read->Participants().size(), 1u);
        EXPECT_EQ(read->Participants()[0].AvatarData, "Avatar_m_7");
    }

    // One goods list per placement, with falling amounts, so that a reversed or shifted order
    // would show at index 0 or 2.
    AnswerProgress(participants, nullptr,
                   json::array({json::array({Coins(30)}), json::array({Coins(20)}),
                                json::array({Coins(10)})}));
    const auto three = Progress();
    ASSERT_TRUE(three.has_value());
    ASSERT_EQ(three->RacePlacementRewards().size(), 3u);
    EXPECT_EQ(CoinsOf(three->RacePlacementRewards()[0]), 30);
    EXPECT_EQ(CoinsOf(three->RacePlacementRewards()[2]), 10);

    // Without "racePrizes": no rewards, with a Warn line.
    AnswerProgress(participants);
    // Cleared so that the warning found below must come from this answer and not from an earlier
    // one in the test.
    Logs().Clear();
    const auto none = Progress();
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->RacePlacementRewards().empty());
    EXPECT_TRUE(Logs().Contains("Race answer has no \"racePrizes\" array"));
}

// The first claim pays the 700 coins and uses up the race. The second is refused by the server,
// yields no value and is the single error reported.
TEST_F(RaceRestImplTest, TheCollectAnswerPaysTheClaimableRaceOnce) {
    ExpectErrors({"Race Server returned error number 1"});
    race.SetClaimable(json::array({Coins(700)}));
    const auto goods = Await(comms->ClaimRewards());
    ASSERT_TRUE(goods.has_value());
    EXPECT_EQ(CoinsOf(*goods), 700);

    EXPECT_FALSE(Await(comms->ClaimRewards()).has_value()) << "nothing left to collect";
    ASSERT_EQ(adapter.errors.size(), 1u);
    EXPECT_EQ(adapter.errors[0].command, "collectPrize");
}

TEST_F(RaceRestImplTest, FailuresAreLoggedReportedAndYieldNone) {
    // The texts of the errors this test provokes on purpose, declared before the first of them is
    // logged.
    ExpectErrors({"Race Server returned error number", "response is null",
                  "Network Exception was raised during request"});
    QuarloRestClient::SetTimeoutDurationsGlobally(2, 1);

    // No answer at all: logged, and the host game is not told.
    Logs().Clear();
    // Called directly, because a missing response is simpler to hand over than to provoke through
    // the peer.
    EXPECT_FALSE(comms->CheckResponse("getActivePlans", std::nullopt));
    EXPECT_TRUE(Logs().Contains("response is null"));
    EXPECT_TRUE(adapter.errors.empty());

    const struct {
        const char* name;
        json answer;
        const char* line;
    } refusals[] = {
        {"number and message",
         {{"sts", "F"}, {"eNr", 12}, {"eMe", "no plan"}},
         "Race Server returned error number 12. Message is: \"no plan\""},
        {"neither",
         {{"sts", "E"}},
         "Race Server returned error number -1. Message is: \"Unkonwn error\""},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        // The same refusal is set for all four commands, so each of them must go through the same
        // handling.
        for (const std::string& command : FakeRaceServer::Commands())
            race.SetRawAnswer(command, c.answer);
        adapter.errors.clear();
        Logs().Clear();
        EXPECT_FALSE(Await(comms->GetRacePlans()).has_value());
        EXPECT_FALSE(Progress().has_value());
        EXPECT_FALSE(Await(comms->AssignUserToRace(plan)).has_value());
        EXPECT_FALSE(Await(comms->ClaimRewards()).has_value());
        // One line per command, so a refusal is neither dropped nor logged twice.
        EXPECT_EQ(Logs().CountContaining(c.line), 4u);
        ASSERT_EQ(adapter.errors.size(), 4u);
        // This pairing works because the four calls above are made in the order of Commands().
        // Reordering them would break the comparison.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(adapter.errors[i].command, FakeRaceServer::Commands()[i]);
            // The status is the same with or without an error number; the number and message go to
            // the log.
            EXPECT_EQ(adapter.errors[i].status, ResponseStatus::JsonStsNotSuccess);
        }
    }

    // The transfer fails: the client's status is reported.
    const struct {
        const char* name;
        // Run at the start of its pass and not when the table is built, since both entries change
        // the same peer.
        std::function<void()> breakPeer;
    } transfers[] = {
        {"HTTP 500 without an envelope", [&] { peer.FailTimes(100, 500, "/race/"); }},
        {"connection reset",
         [&] {
             // A count of 0 ends the failures set by the entry before, so the connection closed by
             // the handler below is what the client meets.
             peer.FailTimes(0, 500, "/race/");
             peer.On("POST", "/race/getUserPlanProgress", [](const TestHttpPeer::Request&) {
                 return TestHttpPeer::CloseWithoutAnswer();
             });
         }},
    };
    for (const auto& c : transfers) {
        SCOPED_TRACE(c.name);
        c.breakPeer();
        adapter.errors.clear();
        EXPECT_FALSE(Progress().has_value());
        ASSERT_EQ(adapter.errors.size(), 1u);
        EXPECT_EQ(adapter.errors[0].command, "getUserPlanProgress");
        // Both ways to fail reach the host under the same status, so it cannot tell them apart.
        EXPECT_EQ(adapter.errors[0].status, ResponseStatus::Timeout);
    }
}

TEST_F(RaceRestImplTest, BadAnswersReadAsEmptyWithALineNeverACrash) {
    // Lists error texts alone. The warnings for wrong types, which are checked below through the
    // log, are not declared here.
    ExpectErrors({"Server returned unsupported race status", "Race Server returned error number",
                  "Tried parsing response data as JSON",
                  "Response 'race/getActivePlans' is empty"});
    // A garbage body: no answer object.
    peer.On("POST", "/race/getActivePlans",
            [](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(200, "{not json"); });
    EXPECT_FALSE(Await(comms->GetRacePlans()).has_value());
    ASSERT_EQ(adapter.errors.size(), 1u);
    // The peer answered 200, so the report is about the body and not about the transfer.
    EXPECT_EQ(adapter.errors[0].status, ResponseStatus::InvalidResponseJson);

    // "null" in place of the answer object.
    peer.On("POST", "/race/getActivePlans", [](const TestHttpPeer::Request&) {
        // The body is valid JSON with the command's key, but null stands where the answer object
        // belongs. That too counts as no answer.
        return TestHttpPeer::Json(200, json{{"getActivePlans", nullptr}});
    });
    EXPECT_FALSE(Await(comms->GetRacePlans()).has_value());

    // Each of these differs from the cases above: the answer object is there, so the read succeeds
    // with an empty list, and the line in the log is the one sign that something was left out.
    const struct {
        const char* name;
        json members;
        const char* line;
    } plans[] = {
        {"no plns", json::object(), "Race answer has no \"plns\" array"},
        {"plns an object", {{"plns", {{"racePlanId", 1}}}}, "Race answer has no \"plns\" array"},
        {"an element not an object", {{"plns", json::array({5})}}, "not an object; skipped"},
    };
    // From here on the answers are set on this server and not on the fixture's own, since its
    // handlers are the ones now in place.
    FakeRaceServer fresh(server);  // registers its handlers again
    for (const auto& c : plans) {
        SCOPED_TRACE(c.name);
        fresh.SetAnswer(FakeRaceServer::GET_PLANS, c.members);
        Logs().Clear();
        const auto read = Await(comms->GetRacePlans());
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(read->empty());
        EXPECT_TRUE(Logs().Contains(c.line));
    }

    // Wrong types inside a progress answer: each a Warn line and a default.
    json answer = FakeRaceServer::DefaultProgress();
    // The first entry has a number for a name and texts for its numbers, the second is no object,
    // and the third lacks most keys. The position of the wrong entry between two usable ones shows
    // that reading goes on after it.
    answer["raceCompetitorsDataParam"] = json::array(
        {{{"competitorName", 3}, {"avatarId", "7"}, {"currentBalance", "ten"}, {"gender", "f"}},
         "not a participant",
         {{"competitorName", "Rival"}, {"currentPosition", 2}}});
    answer["raceThreshold"] = "high";
    answer["raceClientStateMark"] = "X";
    answer.erase("gameEventMark");
    fresh.SetAnswer(FakeRaceServer::GET_PROGRESS, answer);
    Logs().Clear();
    const auto read = Await(comms->GetPlanProgress(plan, false));
    ASSERT_TRUE(read.has_value());
    // An unknown status mark reads as the enum's zero value, and the log line names the mark.
    EXPECT_EQ(read->Status(), static_cast<RaceStatus>(0));
    EXPECT_TRUE(Logs().Contains("Server returned unsupported race status X"));
    EXPECT_EQ(read->RaceEventId(), 0) << "a missing integer reads 0";
    EXPECT_EQ(read->VictoryThreshold(), 0);
    EXPECT_TRUE(Logs().Contains("\"raceThreshold\" is not an integer"));
    // The text entry is skipped without leaving a gap, so Rival moves from the third place in the
    // answer to index 1.
    ASSERT_EQ(read->Participants().size(), 2u);
    // The name falls back to empty and the numbers to 0, so the key becomes "Avatar_f_0". The
    // entry is still marked as the player, because that depends on its position. Rival has no
    // gender, which leaves the middle of its key empty: "Avatar__0".
    EXPECT_EQ(read->Participants()[0], RaceParticipantModel("", 0, 0, "Avatar_f_0", true));
    EXPECT_EQ(read->Participants()[1], RaceParticipantModel("Rival", 0, 2, "Avatar__0", false));
    EXPECT_TRUE(Logs().Contains("\"currentBalance\" is not an integer"));
    EXPECT_TRUE(Logs().Contains("\"competitorName\" is not a text"));
    EXPECT_TRUE(Logs().Contains("not an object; skipped"));

    // Participants not an array: none, with a line.
    answer["raceCompetitorsDataParam"] = {{"competitorName", "Solo"}};
    // The same answer is reused with its other wrong fields, now with an object where the list
    // belongs. It must still be read, with no participants.
    fresh.SetAnswer(FakeRaceServer::GET_PROGRESS, answer);
    Logs().Clear();
    const auto alone = Await(comms->GetPlanProgress(plan, false));
    ASSERT_TRUE(alone.has_value());
    EXPECT_TRUE(alone->Participants().empty());
    EXPECT_TRUE(Logs().Contains("Race answer has no \"raceCompetitorsDataParam\" array"));
}

}  // namespace
