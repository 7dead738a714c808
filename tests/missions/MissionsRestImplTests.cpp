/*
 * Runs the mission commands of two REST comms classes against a fake server and checks both
 * directions: the path, body and signature of the requests, and what each kind of answer becomes.
 * A test scripts the answer through the missions member, awaits the call, then looks at the
 * result, the log and what the server received. Answers that lack a needed key, refusals and
 * timeouts have to stay distinguishable where the result carries a status. The login token belongs
 * to the whole process, so building one comms object affects the others.
 */
#include "missions/comms/MissionsRestImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/Base64.h"
#include "engine/net/Sha1.h"
#include "goods/kinds/GoodCoins.h"
#include "missions/comms/MissionRestImplV4.h"
#include "support/fake_server/FakeMissionsServer.h"
#include "support/fake_server/FakeServerFixture.h"

#include "MissionJson.h"

namespace {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Coins;
using MissionJson::Mission;

class MissionsRestImplTest : public FakeServerFixture {
protected:
    // The server must be up first, since both comms take its address when they are built.
    void SetUp() override {
        FakeServerFixture::SetUp();
        comms = std::make_unique<MissionsRestImpl>(peer.BaseUrl(), "missions-token");
        v4 = std::make_unique<MissionRestImplV4>(peer.BaseUrl(), "missions-token");
    }

    // The comms go before the base fixture takes down the server they point to.
    void TearDown() override {
        comms.reset();
        v4.reset();
        FakeServerFixture::TearDown();
    }

    // Every request of command went to its path without a prefix, signed
    // with the fixture's key, with the login token.
    void ExpectSigned(const std::string& command, size_t count) {
        const auto requests = peer.Requests("/" + command);
        // The exact count comes first; with no requests the loop below would check nothing and
        // still pass.
        ASSERT_EQ(requests.size(), count) << command;
        for (const auto& request : requests) {
            const std::string utp = request.Header("utp");
            ASSERT_FALSE(utp.empty()) << command;
            // The signature is SHA-1 over the body, the key and the "utp" header value, in that
            // order, written as Base64. It is computed from the body as received, so it must match
            // the very bytes that were sent.
            const auto digest = engine::Sha1(request.body + "test-signing-key" + utp);
            ASSERT_TRUE(digest);
            EXPECT_EQ(request.Header("Digest"), engine::Base64::Encode(*digest)) << command;
            EXPECT_EQ(request.Header("Auth-Token"), "missions-token") << command;
        }
    }

    FakeMissionsServer missions{server};
    std::unique_ptr<MissionsRestImpl> comms;
    // Its progress request goes to getMissionStates, where the other class uses
    // getChallengesProgress, and the answer has another shape.
    std::unique_ptr<MissionRestImplV4> v4;
};

TEST_F(MissionsRestImplTest, EachCommandGoesSignedWithItsBody) {
    // The ids 9000000001 and 3000000000 do not fit in a signed 32-bit number, so a narrowing on
    // the way to the body would show up here.
    Await(comms->GetMissions(9000000001LL));
    Await(comms->GetMissionsProgress({3000000000LL, 2}));
    Await(v4->GetMissionsProgress({5}));
    Await(comms->ClaimChallenge("55", 2));
    Await(comms->ClaimChallenges("55"));
    Await(comms->OptInChallenge("56", 3));

    // Progress requests carry mission ids as numbers, while claims and opt-ins carry them as
    // strings.
    const struct {
        const char* command;
        const char* body;
    } cases[] = {
        {"getChallenges", R"({"uId":9000000001})"},
        {"getChallengesProgress", R"({"mIs":[3000000000,2]})"},
        {"getMissionStates", R"({"mIs":[5]})"},
        {"claimChallengePrize", R"({"mId":"55","oId":2})"},
        {"claimChallengesPrizes", R"({"mId":"55"})"},
        {"optinChallenge", R"({"mId":"56","oId":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const auto bodies = missions.Received(c.command);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0].dump(), c.body);
        ExpectSigned(c.command, 1);
    }
    // Six calls make six requests in total, so none was repeated or sent to a further path.
    EXPECT_EQ(peer.Requests().size(), 6u);
}

TEST_F(MissionsRestImplTest, BuildingACommsSetsTheLoginToken) {
    EXPECT_EQ(QuarloRestClient::LoginToken(), "missions-token");
    // The token is the process's: a later comms changes what the first sends.
    MissionsRestImpl later(peer.BaseUrl(), "later-token");
    // The call goes through the comms built first, yet both headers carry the later token: the
    // token is taken when the request is sent, not kept by each object.
    Await(comms->OptInChallenge("1", 1));
    const auto requests = peer.Requests("/optinChallenge");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Auth-Token"), "later-token");
    EXPECT_EQ(requests[0].Header("Cookie"), "lt=later-token");
}

TEST_F(MissionsRestImplTest, TheMissions) {
    ExpectErrors({"Cannot parse mission data: "});
    EXPECT_EQ(server.Login()["msns"], json::array());

    // The second mission has no challenges and still counts as a valid entry.
    missions.SetMissions(json::array({Mission("7", 1, json::array({Challenge(1), Challenge(2)})),
                                      Mission("8", 12, json::array())}));
    const auto read = Await(comms->GetMissions(1));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0]->MissionId(), "7");
    EXPECT_EQ((*read)[0]->GetNumChallenges(), 2);

    // No "msns": none, without a line.
    missions.SetAnswer(FakeMissionsServer::GET_MISSIONS, json::object());
    // Cleared so that the error count below covers this one call only.
    Logs().Clear();
    EXPECT_FALSE(Await(comms->GetMissions(1)).has_value());
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0u);

    missions.Refuse(FakeMissionsServer::GET_MISSIONS);
    EXPECT_FALSE(Await(comms->GetMissions(1)).has_value());

    // One bad mission loses the list.
    json bad = Mission("9", 1, json::array({Challenge(1)}));
    // An empty status cannot be read as a letter. Mission "7" in the same answer is well formed,
    // but the caller gets no list rather than a shortened one.
    bad["mSs"] = "";
    missions.SetMissions(json::array({Mission("7", 1, json::array()), bad}));
    EXPECT_FALSE(Await(comms->GetMissions(1)).has_value());
    EXPECT_TRUE(
        Logs().Contains("Cannot parse mission data: mission \"mSs\" is an empty status letter"));
}

TEST_F(MissionsRestImplTest, TheProgressOfBothForms) {
    ExpectErrors({"Cannot parse mission data: ",
                  "Received successful getMissionStates response, but 'mis' is not an array or "
                  "does not exist."});
    // In this flat form the record itself names the challenge order, 2, and its progress, 4.
    missions.SetProgress(json::array({MissionJson::Progress(3000000000LL, 2, 4, "I")}));
    const auto legacy = Await(comms->GetMissionsProgress({3000000000LL}));
    ASSERT_TRUE(legacy.has_value());
    ASSERT_EQ(legacy->size(), 1u);
    EXPECT_EQ(legacy->front().MissionId(), 3000000000LL);
    EXPECT_EQ(legacy->front().CurrentChallengeProgress(), 4);

    // The record has no "sts", and that one gap makes the whole result empty.
    missions.SetProgress(json::array({{{"mId", 1}, {"mSs", "I"}}}));
    EXPECT_FALSE(Await(comms->GetMissionsProgress({1})).has_value());
    EXPECT_TRUE(Logs().Contains("Cannot parse mission data: progress record \"sts\" is missing"));

    // In the nested form the order comes from the "chs" entry, 2, not from the "tis" entry around
    // it, 1. The progress, 6, is taken from the "prs" list.
    missions.SetMissionStates(json::array(
        {{{"id", 4},
          {"tye", 15},
          {"sts", "I"},
          {"tis",
           json::array({{{"oId", 1},
                         {"sts", "I"},
                         {"chs", json::array({{{"oId", 2}, {"sts", "C"}, {"prs", {6}}}})}}})}}}));
    const auto states = Await(v4->GetMissionsProgress({4}));
    ASSERT_TRUE(states.has_value());
    ASSERT_EQ(states->size(), 1u);
    EXPECT_EQ(states->front().CurrentChallengeOrder(), 2);
    EXPECT_EQ(states->front().CurrentChallengeProgress(), 6);

    // A "mis" of the wrong type and a missing one are treated alike.
    for (const json& answer : {json{{"mis", json::object()}}, json::object()}) {
        SCOPED_TRACE(answer.dump());
        // Without this the second round could pass on the line logged by the first.
        Logs().Clear();
        missions.SetAnswer(FakeMissionsServer::GET_STATES, answer);
        EXPECT_FALSE(Await(v4->GetMissionsProgress({4})).has_value());
        EXPECT_TRUE(Logs().Contains("'mis' is not an array or does not exist."));
    }
    missions.Refuse(FakeMissionsServer::GET_STATES);
    // A refusal also gives no result but logs no error, unlike a successful answer of the wrong
    // shape.
    Logs().Clear();
    EXPECT_FALSE(Await(v4->GetMissionsProgress({4})).has_value());
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0u);
}

TEST_F(MissionsRestImplTest, ClaimingOneChallenge) {
    ExpectErrors({"MissionsRestImpl - exception thrown while parsing response. "});
    const json ims = {{"evs", json::array({1})}};
    missions.SetClaim(json::array({Coins(300)}), ims);
    auto [claim, status] = Await(comms->ClaimChallenge("5", 1));
    EXPECT_EQ(status, ResponseStatus::Success);
    EXPECT_TRUE(claim.ResponseReceived);
    ASSERT_TRUE(claim.Goods.has_value());
    ASSERT_NE(claim.Goods->GetGood<GoodCoins>(), nullptr);
    EXPECT_EQ(claim.Goods->GetGood<GoodCoins>()->Quantity, 300);
    EXPECT_EQ(claim.ImsData, ims);

    // A malformed "ims" costs only the extra data. The goods are still present, here as an empty
    // list, which is not the same as no goods.
    missions.SetClaim(json::array(), json::array({ims}));  // "ims" not an object
    std::tie(claim, status) = Await(comms->ClaimChallenge("5", 1));
    EXPECT_TRUE(claim.Goods.has_value());
    EXPECT_FALSE(claim.ImsData.has_value());

    // The status stays Success although the goods are missing, so a caller has to look at Goods as
    // well. The well-formed "ims" is lost too.
    missions.SetAnswer(FakeMissionsServer::CLAIM, {{"ims", ims}});  // no "rGs"
    std::tie(claim, status) = Await(comms->ClaimChallenge("5", 1));
    EXPECT_EQ(status, ResponseStatus::Success);
    EXPECT_TRUE(claim.ResponseReceived);
    EXPECT_FALSE(claim.Goods.has_value());
    EXPECT_FALSE(claim.ImsData.has_value());
    EXPECT_TRUE(
        Logs().Contains("MissionsRestImpl - exception thrown while parsing response. "
                        "\"rGs\" is not an array or does not exist"));

    // A server error with its JSON: received, no goods, its status.
    missions.Refuse(FakeMissionsServer::CLAIM, 4);
    std::tie(claim, status) = Await(comms->ClaimChallenge("5", 1));
    EXPECT_EQ(status, ResponseStatus::JsonStsNotSuccess);
    EXPECT_TRUE(claim.ResponseReceived);
    EXPECT_FALSE(claim.Goods.has_value());
}

TEST_F(MissionsRestImplTest, ClaimingEveryCompletedChallenge) {
    ExpectErrors({"ClaimChallenges: cPs is not an array or does not exist."});
    // The entry without "rGs" is skipped, so three entries give two lists. Goods stay grouped by
    // entry: the second list holds the coins 2 and 3.
    missions.SetClaimAll(json::array({{{"rGs", json::array({Coins(1)})}},
                                      {{"other", 1}},
                                      {{"rGs", json::array({Coins(2), Coins(3)})}}}));
    auto [claim, status] = Await(comms->ClaimChallenges("5"));
    EXPECT_EQ(status, ResponseStatus::Success);
    EXPECT_TRUE(claim.ResponseReceived);
    ASSERT_TRUE(claim.Goods.has_value());
    ASSERT_EQ(claim.Goods->size(), 2u);
    EXPECT_EQ((*claim.Goods)[1].Goods.size(), 2u);
    EXPECT_FALSE(claim.ImsData.has_value());

    // Unlike a single claim without "rGs", a missing "cPs" changes the status to
    // InvalidResponseJson.
    missions.SetAnswer(FakeMissionsServer::CLAIM_ALL, json::object());
    std::tie(claim, status) = Await(comms->ClaimChallenges("5"));
    EXPECT_EQ(status, ResponseStatus::InvalidResponseJson);
    EXPECT_TRUE(claim.ResponseReceived);
    EXPECT_FALSE(claim.Goods.has_value());
    EXPECT_TRUE(Logs().Contains("ClaimChallenges: cPs is not an array or does not exist."));

    missions.Refuse(FakeMissionsServer::CLAIM_ALL);
    std::tie(claim, status) = Await(comms->ClaimChallenges("5"));
    EXPECT_EQ(status, ResponseStatus::JsonStsNotSuccess);
    EXPECT_TRUE(claim.ResponseReceived);
    EXPECT_FALSE(claim.Goods.has_value());
}

TEST_F(MissionsRestImplTest, AClaimThatTimesOutIsNotReceived) {
    ExpectErrors({"Network Exception was raised during request", "failed after"});
    QuarloRestClient::SetEndpointCustomTimeouts(
        {{FakeMissionsServer::CLAIM, 1}, {FakeMissionsServer::CLAIM_ALL, 1}});
    // The delay has to outlast the timeouts set above, or the claims would simply be answered.
    server.DelayAnswers(FakeMissionsServer::CLAIM, 3000);
    server.DelayAnswers(FakeMissionsServer::CLAIM_ALL, 3000);

    const auto [claim, status] = Await(comms->ClaimChallenge("5", 1));
    EXPECT_EQ(status, ResponseStatus::Timeout);
    // False means only that no answer came. The server did get the request, as the count at the
    // end shows, so it does not prove that nothing was claimed.
    EXPECT_FALSE(claim.ResponseReceived);
    EXPECT_FALSE(claim.Goods.has_value());

    const auto [claims, allStatus] = Await(comms->ClaimChallenges("5"));
    EXPECT_EQ(allStatus, ResponseStatus::Timeout);
    EXPECT_FALSE(claims.ResponseReceived);
    EXPECT_FALSE(claims.Goods.has_value());
    // The client's default: one retry.
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM).size(), 2u);
}

TEST_F(MissionsRestImplTest, OptingIn) {
    EXPECT_EQ(Await(comms->OptInChallenge("5", 2)), ResponseStatus::Success);
    missions.Refuse(FakeMissionsServer::OPT_IN);
    // Opting in returns nothing but the status, so a refusal can be seen only there.
    EXPECT_EQ(Await(comms->OptInChallenge("5", 2)), ResponseStatus::JsonStsNotSuccess);
    // This checks the fake server itself: missions set for the login come back in its "msns",
    // which is an empty array by default.
    missions.SetLoginMissions(json::array({Mission("1", 1, json::array())}));
    EXPECT_EQ(server.Login()["msns"].size(), 1u);
}

}  // namespace
