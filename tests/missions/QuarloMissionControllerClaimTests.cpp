/*
 * Runs claims, claim-all and opt-in on the mission controller against a fake missions server, with
 * recording adapters for popups, goods and IMS events. A test fills one mission, scripts the
 * server's answer and the player's popup choices, claims, then checks the model, the requests and
 * the order of host calls. The popup and goods adapters write to one shared call list, which makes
 * the order between them visible. The first fixture has no claim popup template; a later one
 * authors a daily template to check the popup itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataFile.h"
#include "engine/data/Types.h"
#include "missions/RegisterMissionsTypes.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/popups/ChallengeClaimPopup.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/rest/QuarloRestClient.h"
#include "support/ImsGameAdapterStub.h"
#include "support/RecordingPopupAdapter.h"

#include "MissionControllerFixture.h"

namespace {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Coins;
using MissionJson::Mission;
using Choice = RecordingPopupAdapter::Choice;

// Stands in for the host's goods handling and keeps what it is given, so tests can tell goods
// shown in a popup (populated) from goods passed on to the player (claimed).
struct RecordingGoods : IGoodsGameAdapter {
    // Points at the popup adapter's call list once MakeWithAdapters has run. While it is null,
    // claims are still stored but leave no mark in the order of calls.
    std::vector<std::string>* calls = nullptr;
    std::vector<QuarloGoodsList> claimed;
    int populated = 0;
    // Answers at once with an empty optional, so that code waiting for the goods to be drawn is
    // not held up.
    void PopulateGoods(const QuarloGoodsList&, engine::Transform*, GoodsPopulated callback,
                       std::optional<std::string>) override {
        ++populated;
        if (callback)
            callback(std::nullopt);
    }
    // The function argument is not run, so a claim has to finish without waiting for the host to
    // report back.
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform*, std::function<void()>,
                        bool) override {
        claimed.push_back(goods);
        if (calls)
            calls->push_back("OnGoodsClaimed");
    }
    std::optional<int32_t> GetGoodTextSpriteIndex(const std::string&) override {
        return std::nullopt;
    }
    void ExchangeGoods(std::shared_ptr<IMSInteractionZone>, int32_t, int32_t,
                       GoodsClaimAttempt) override {}
};

// Keeps each event as it came, to be compared with the JSON the server sent.
struct RecordingIms : ImsGameAdapterStub {
    std::vector<json> events;
    void AddIMSEvent(const json& event) override { events.push_back(event); }
};

class QuarloMissionControllerClaimTest : public MissionControllerFixture {
protected:
    // Wires all adapters into a new controller. A test that calls this again in a loop shares
    // popups, goods and ims between rounds, so it has to clear the records it counts.
    QuarloMissionController& MakeWithAdapters() {
        auto& controller = Make(&containers);
        controller.PopupGameAdapter = &popups;
        controller.GoodsGameAdapter = &goods;
        controller.ImsGameAdapter = &ims;
        // Both adapters write to the same list from here on; assertions on popups.calls can
        // therefore see "OnGoodsClaimed" among the popup calls.
        goods.calls = &popups.calls;
        return controller;
    }
    // Loads one mission with id 9 and returns the model the controller itself holds. Tests keep
    // this pointer across a claim and expect the new status in it, so claims must update the model
    // in place. The active order travels in the mission's "cCId" field.
    std::shared_ptr<QuarloMissionModel> Fill(QuarloMissionController& controller, int32_t type,
                                             json challenges, int32_t activeOrder) {
        json mission = Mission("9", type, std::move(challenges));
        mission["cCId"] = activeOrder;
        Await(controller.GetData(json::array({mission})));
        return Model().GetMissionByType(type);
    }
    // Looks up by order, not by position, and dereferences the result, so the order must exist in
    // the mission.
    static ChallengeStatus StatusOf(const QuarloMissionModel& mission, int32_t order) {
        return mission.GetChallengeByOrder(order)->Status();
    }

    // A container without claim popups: the claims log the missing template.
    FixedContentContainerAdapter containers{std::make_shared<MissionsContentContainer>()};
    RecordingPopupAdapter popups;
    RecordingGoods goods;
    RecordingIms ims;
};

// Claims challenge 2 of 4: it becomes Awarded, the active order goes from 2 to 3, and challenge 3
// becomes Active. The missing popup template is logged as an error but does not stop the claim.
TEST_F(QuarloMissionControllerClaimTest, ClaimingTwoOfFourMovesOnAwardsAndPassesTheGoodsLast) {
    ExpectErrors({"Claim success popup template is missing"});
    auto& controller = MakeWithAdapters();
    const auto mission = Fill(controller, 1,
                              json::array({Challenge(1, 1, "A"), Challenge(2, 1, "C"),
                                           Challenge(3, 1, "L"), Challenge(4)}),
                              2);
    missions.SetClaim(json::array({Coins(250)}));

    // The third argument sends the goods on to the host and the fourth shows the loading overlay.
    // The other tests vary the two separately.
    const auto won = Await(controller.ClaimChallenge(2, 1, true, true));
    ASSERT_TRUE(won);
    EXPECT_EQ(StatusOf(*mission, 2), ChallengeStatus::Awarded);
    EXPECT_EQ(mission->ActiveChallengeOrder(), 3);
    EXPECT_EQ(StatusOf(*mission, 3), ChallengeStatus::Active) << "below its first target";
    ASSERT_EQ(goods.claimed.size(), 1u);
    const auto sent = missions.Received(FakeMissionsServer::CLAIM);
    ASSERT_EQ(sent.size(), 1u);
    // The loading overlay closes before anything else, the goods come last.
    ASSERT_GE(popups.calls.size(), 3u);
    EXPECT_EQ(popups.calls[0], "ShowLoading");
    EXPECT_EQ(popups.calls[1], "CloseLoading");
    EXPECT_EQ(popups.calls.back(), "OnGoodsClaimed");
    EXPECT_TRUE(Logs().Contains("Beginning claim challenge 2 for mission type 1"));
}

// After claiming 2 of 2 there is no challenge 3 to move to, so the active order stays at 2 instead
// of pointing past the end.
TEST_F(QuarloMissionControllerClaimTest, TheLastChallengeKeepsItsOrder) {
    ExpectErrors({"Claim success popup template is missing"});
    auto& controller = MakeWithAdapters();
    const auto mission =
        Fill(controller, 1, json::array({Challenge(1, 1, "A"), Challenge(2, 1, "C")}), 2);
    missions.SetClaim(json::array({Coins(250)}));
    ASSERT_TRUE(Await(controller.ClaimChallenge(2, 1, false, false)));
    EXPECT_EQ(mission->ActiveChallengeOrder(), 2);
    EXPECT_EQ(StatusOf(*mission, 2), ChallengeStatus::Awarded);
    EXPECT_TRUE(Logs().Contains("All challenges complete for mission 9 mission type 1"));
    // The third argument was false, so the goods are won but not handed to the host.
    EXPECT_TRUE(goods.claimed.empty());
    EXPECT_TRUE(QuarloMissionController::AreAllChallengesClaimed(mission.get()));
}

// For types 15 and 11 the claim is announced through the mission's own event and no popup call is
// made. The event comes although challenge 2 is still open, so despite its name it does not wait
// for the mission's last challenge.
TEST_F(QuarloMissionControllerClaimTest, OtherTypesRaiseTheFinalClaimInsteadOfAPopup) {
    for (const int32_t type : {15, 11}) {
        auto& controller = MakeWithAdapters();
        const auto mission =
            Fill(controller, type, json::array({Challenge(1, 1, "C"), Challenge(2)}), 1);
        missions.SetClaim(json::array({Coins(70)}));
        int raised = 0;
        mission->OnFinalChallengeClaimed.Add([&](const QuarloGoodsList&) { ++raised; });
        // The popup adapter is shared by both rounds, so entries from before the claim are dropped
        // to let the empty check speak for this claim only.
        popups.calls.clear();
        ASSERT_TRUE(Await(controller.ClaimChallenge(1, type, false, false))) << type;
        EXPECT_EQ(raised, 1) << type;
        EXPECT_TRUE(popups.calls.empty()) << type;
    }
}

// An unfinished challenge is turned down before the server is asked, so the claim request list
// stays empty. The scripted choices are used in order: Action starts a second attempt, which fails
// the same way, and Close then ends the flow with a false result.
TEST_F(QuarloMissionControllerClaimTest, ANotReadyChallengeOffersTryAgainAndRetriesWithLoading) {
    ExpectErrors({"Challenge is not ready to collect"});
    auto& controller = MakeWithAdapters();
    const auto mission = Fill(controller, 1, json::array({Challenge(1), Challenge(2)}), 1);
    popups.choices = {Choice::Action, Choice::Close};
    EXPECT_FALSE(Await(controller.ClaimChallenge(1, 1, false, false)));
    ASSERT_EQ(popups.errorPopups.size(), 2u) << "the retry failed again and asked again";
    EXPECT_TRUE(popups.errorPopups[0].hasActionButton);
    EXPECT_FALSE(popups.errorPopups[0].isNetworkError);
    EXPECT_TRUE(missions.Received(FakeMissionsServer::CLAIM).empty());
    // One line for the first attempt and one for the retry.
    EXPECT_EQ(Logs().CountContaining("Challenge is not ready to collect, Cannot claim this "
                                     "challenge- order(1)"),
              2u);
    EXPECT_EQ(StatusOf(*mission, 1), ChallengeStatus::Active);
}

// The server refuses both attempts, so two claim requests arrive: the original and the one started
// by Action.
TEST_F(QuarloMissionControllerClaimTest, ATryAgainAfterAnEmptyAnswerClaimsAgainWithLoading) {
    ExpectErrors({"Failed getting claimed goods for mission"});
    auto& controller = MakeWithAdapters();
    const auto mission = Fill(controller, 1, json::array({Challenge(1, 1, "C"), Challenge(2)}), 1);
    missions.Refuse(FakeMissionsServer::CLAIM, 3);
    popups.choices = {Choice::Action, Choice::Close};
    EXPECT_FALSE(Await(controller.ClaimChallenge(1, 1, false, false)));
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM).size(), 2u);
    // The first attempt ran without the loading overlay because its fourth argument was false. The
    // retry turns the overlay on, and closes it before the second error popup appears.
    EXPECT_EQ(popups.calls, (std::vector<std::string>{"ShowErrorPopup", "ShowLoading",
                                                      "CloseLoading", "ShowErrorPopup"}));
    EXPECT_TRUE(
        Logs().Contains("Failed getting claimed goods for mission 9 challenge 1 mission "
                        "type 1"));
    // A refused claim leaves the challenge Completed, so that the player can still claim it later.
    EXPECT_EQ(StatusOf(*mission, 1), ChallengeStatus::Completed);
}

TEST_F(QuarloMissionControllerClaimTest, ATimeOutShowsTheNetworkPopupWithoutTryAgain) {
    ExpectErrors({"No response received for mission", "Network Exception was raised during request",
                  "failed after"});
    auto& controller = MakeWithAdapters();
    const auto mission = Fill(controller, 1, json::array({Challenge(1, 1, "C")}), 1);
    // The server holds its answer back beyond the claim endpoint's own time limit. The limit is
    // set by a static call on the client, not on this controller, and must be in place before the
    // claim starts.
    QuarloRestClient::SetEndpointCustomTimeouts({{FakeMissionsServer::CLAIM, 1}});
    server.DelayAnswers(FakeMissionsServer::CLAIM, 3000);
    EXPECT_FALSE(Await(controller.ClaimChallenge(1, 1, true, true)));
    EXPECT_EQ(popups.calls.front(), "ShowLoading");
    // A time-out leaves open whether the server has handled the claim. It gets the network popup
    // without an action button, where a refusal offers another try.
    ASSERT_EQ(popups.errorPopups.size(), 1u);
    EXPECT_TRUE(popups.errorPopups[0].isNetworkError);
    EXPECT_FALSE(popups.errorPopups[0].hasActionButton);
    EXPECT_EQ(StatusOf(*mission, 1), ChallengeStatus::Completed);
    EXPECT_TRUE(goods.claimed.empty());
}

// Type 15 shows no claim popup, which leaves only the event handling to look at. The first answer
// carries an event and the host gets it unchanged.
TEST_F(QuarloMissionControllerClaimTest, ImsDataGoesToTheHostAndAnEmptyObjectIsWarned) {
    auto& controller = MakeWithAdapters();
    Fill(controller, 15, json::array({Challenge(1, 1, "C"), Challenge(2, 1, "C", {1})}), 1);
    missions.SetClaim(json::array({Coins(5)}), json{{"evt", 1}});
    ASSERT_TRUE(Await(controller.ClaimChallenge(1, 15, false, false)));
    ASSERT_EQ(ims.events.size(), 1u);
    EXPECT_EQ(ims.events[0], (json{{"evt", 1}}));
    // An empty object counts as no event: the host is not called again, so the count stays at 1,
    // and a warning is logged. The claim itself still succeeds.
    missions.SetClaim(json::array({Coins(5)}), json::object());
    ASSERT_TRUE(Await(controller.ClaimChallenge(2, 15, false, false)));
    EXPECT_EQ(ims.events.size(), 1u);
    EXPECT_TRUE(Logs().Contains("IMS data returned empty."));
}

// Here the answer has no IMS part at all, which is logged with a different text from an empty one.
// Neither case makes the claim fail.
TEST_F(QuarloMissionControllerClaimTest, AnAnswerWithoutImsIsWarned) {
    auto& controller = MakeWithAdapters();
    Fill(controller, 15, json::array({Challenge(1, 1, "C"), Challenge(2)}), 1);
    missions.SetClaim(json::array({Coins(5)}));
    ASSERT_TRUE(Await(controller.ClaimChallenge(1, 15, false, false)));
    EXPECT_TRUE(ims.events.empty());
    EXPECT_TRUE(Logs().Contains("No IMS data returned"));
}

// Without a host to take the goods, the claim must still award the challenge and return what was
// won. Both the single claim and the claim-all are checked, since each logs its own text.
TEST_F(QuarloMissionControllerClaimTest, WithoutAGoodsAdapterTheClaimsLogAndStillAnswer) {
    ExpectErrors({"but GoodsGameAdapter is null."});
    auto& controller = MakeWithAdapters();
    controller.GoodsGameAdapter = nullptr;
    const auto mission =
        Fill(controller, 11, json::array({Challenge(1, 1, "C"), Challenge(2, 1, "C", {1})}), 1);
    missions.SetClaim(json::array({Coins(5)}));
    ASSERT_TRUE(Await(controller.ClaimChallenge(1, 11, true, false)));
    EXPECT_TRUE(
        Logs().Contains("Tried to award goods to user after claiming challenge 1 for mission 9 "
                        "mission type 11 but GoodsGameAdapter is null."));
    EXPECT_EQ(StatusOf(*mission, 1), ChallengeStatus::Awarded);

    // The claim-all answer is a list of prizes, each with its own "rGs" list of goods; one prize
    // here gives one entry in the result.
    missions.SetClaimAll(json::array({json{{"rGs", json::array({Coins(2)})}}}));
    // The goods step is reached although the second argument is false, so in this call it is not
    // the second argument that lets goods through.
    const auto won = Await(controller.ClaimChallenges(11, false, true));
    ASSERT_TRUE(won);
    EXPECT_EQ(won->size(), 1u);
    // The two spaces after the mission id belong to the text being matched.
    EXPECT_TRUE(
        Logs().Contains("Tried to award goods to user after claiming challenges from mission 9  "
                        "mission type 11 but GoodsGameAdapter is null."));
    EXPECT_EQ(StatusOf(*mission, 2), ChallengeStatus::Awarded);
}

// The adapter is checked before the request goes out. If the check came later, the server could
// have paid out a prize that the player is not shown.
TEST_F(QuarloMissionControllerClaimTest, WithoutAPopupAdapterNothingIsSent) {
    ExpectErrors({"PopupGameAdapter is null"});
    auto& controller = MakeWithAdapters();
    Fill(controller, 1, json::array({Challenge(1, 1, "C")}), 1);
    controller.PopupGameAdapter = nullptr;
    EXPECT_FALSE(Await(controller.ClaimChallenge(1, 1, true, true)));
    EXPECT_TRUE(Logs().Contains("PopupGameAdapter is null. Cannot show claim popup."));
    EXPECT_TRUE(missions.Received(FakeMissionsServer::CLAIM).empty());
}

// Order 2 is missing, so orders and positions differ: order 3 sits at index 1, while index 3 - 1 =
// 2 holds order 4. A lookup by position would award the wrong challenge. The next active order is
// likewise found as 4.
TEST_F(QuarloMissionControllerClaimTest, ClaimsFindChallengesByOrderAcrossAGap) {
    auto& controller = MakeWithAdapters();
    const auto mission =
        Fill(controller, 15,
             json::array({Challenge(1, 1, "A"), Challenge(3, 1, "C"), Challenge(4, 1, "L")}), 3);
    missions.SetClaim(json::array({Coins(5)}));
    ASSERT_TRUE(Await(controller.ClaimChallenge(3, 15, false, false)));
    EXPECT_EQ(StatusOf(*mission, 3), ChallengeStatus::Awarded);
    EXPECT_EQ(mission->ActiveChallengeOrder(), 4);
    const auto sent = missions.Received(FakeMissionsServer::CLAIM);
    ASSERT_EQ(sent.size(), 1u);
}

// The same claim-all is run for types 1 and 11. Challenges 1 and 2 are completed and become
// Awarded, and the unfinished challenge 3 is left alone.
TEST_F(QuarloMissionControllerClaimTest, ClaimAllPassesGoodsOnForGenieOnlyAndAwardsTheCompleted) {
    for (const int32_t type : {1, 11}) {
        auto& controller = MakeWithAdapters();
        const auto mission =
            Fill(controller, type,
                 json::array({Challenge(1, 1, "C"), Challenge(2, 1, "C"), Challenge(3)}), 2);
        // The goods record is shared by both rounds, so it is emptied to count this round alone.
        goods.claimed.clear();
        missions.SetClaimAll(json::array(
            {json{{"rGs", json::array({Coins(1)})}}, json{{"rGs", json::array({Coins(2)})}}}));
        const auto won = Await(controller.ClaimChallenges(type, false, true));
        ASSERT_TRUE(won) << type;
        // Type 11 passes the goods on with one host call for each entry won. Type 1 makes no such
        // call even with the same arguments.
        EXPECT_EQ(goods.claimed.size(), type == 11 ? won->size() : 0u) << type;
        EXPECT_EQ(StatusOf(*mission, 1), ChallengeStatus::Awarded) << type;
        EXPECT_EQ(StatusOf(*mission, 2), ChallengeStatus::Awarded) << type;
        EXPECT_EQ(StatusOf(*mission, 3), ChallengeStatus::Active) << type;
        // Unlike a single claim, claiming all does not move the active order on, even though
        // challenge 2 is now Awarded.
        EXPECT_EQ(mission->ActiveChallengeOrder(), 2) << type;
    }
}

// The answer arrives but has no "cPs" list. That is treated like a refusal and not like a network
// error, so the popup offers the action button; Close then ends the flow.
TEST_F(QuarloMissionControllerClaimTest, ClaimAllWithoutPrizesTakesTheFailureFlow) {
    ExpectErrors({"Failed getting claimed goods for mission", "cPs is not an array"});
    auto& controller = MakeWithAdapters();
    Fill(controller, 1, json::array({Challenge(1, 1, "C")}), 1);
    missions.SetAnswer(FakeMissionsServer::CLAIM_ALL, json::object());
    popups.choices = {Choice::Close};
    EXPECT_FALSE(Await(controller.ClaimChallenges(1, false, true)));
    ASSERT_EQ(popups.errorPopups.size(), 1u);
    EXPECT_TRUE(popups.errorPopups[0].hasActionButton);
    EXPECT_TRUE(Logs().Contains("Failed getting claimed goods for mission 9"));
}

// Follows the same path as the time-out of a single claim: the loading overlay is closed before
// the error popup, no retry is offered and no goods are passed on.
TEST_F(QuarloMissionControllerClaimTest, AClaimAllTimeOutShowsTheNetworkPopupAndAwardsNothing) {
    ExpectErrors({"Timed out, response was not received from server.",
                  "Network Exception was raised during request", "failed after"});
    auto& controller = MakeWithAdapters();
    const auto mission =
        Fill(controller, 11, json::array({Challenge(1, 1, "C"), Challenge(2, 1, "C")}), 1);
    QuarloRestClient::SetEndpointCustomTimeouts({{FakeMissionsServer::CLAIM_ALL, 1}});
    server.DelayAnswers(FakeMissionsServer::CLAIM_ALL, 3000);
    EXPECT_FALSE(Await(controller.ClaimChallenges(11, true, true)));
    EXPECT_EQ(popups.calls,
              (std::vector<std::string>{"ShowLoading", "CloseLoading", "ShowErrorPopup"}));
    ASSERT_EQ(popups.errorPopups.size(), 1u);
    EXPECT_TRUE(popups.errorPopups[0].isNetworkError);
    EXPECT_FALSE(popups.errorPopups[0].hasActionButton);
    EXPECT_EQ(popups.errorPopups[0].message, "");
    EXPECT_TRUE(goods.claimed.empty());
    // Both challenges stay Completed, since nothing may be marked Awarded without an answer from
    // the server.
    EXPECT_EQ(StatusOf(*mission, 1), ChallengeStatus::Completed);
    EXPECT_EQ(StatusOf(*mission, 2), ChallengeStatus::Completed);
}

// With no challenges there is none left unclaimed, so the answer is true. A null mission is a
// separate case and answers false, so callers cannot take a missing mission for a finished one.
TEST_F(QuarloMissionControllerClaimTest, AMissionWithoutChallengesCountsAsAllClaimed) {
    auto& controller = MakeWithAdapters();
    const auto mission = Fill(controller, 15, json::array(), 1);
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(QuarloMissionController::AreAllChallengesClaimed(mission.get()));
    EXPECT_FALSE(QuarloMissionController::AreAllChallengesClaimed(nullptr));
}

// Opting in to challenge 2 makes it Active and moves the active order from 1 to 2. Not all
// challenges count as claimed after that, as neither of the two is Awarded.
TEST_F(QuarloMissionControllerClaimTest, OptInMakesTheChallengeActiveAndARefusalAnswersFalse) {
    ExpectErrors({"failed toOpt in challenge", "since the mission model was null",
                  "since the quarlo challenge model was null"});
    auto& controller = MakeWithAdapters();
    const auto mission =
        Fill(controller, 15, json::array({Challenge(1, 1, "C"), Challenge(2, 1, "L")}), 1);
    EXPECT_TRUE(Await(controller.OptInChallenge(mission, 2)));
    EXPECT_EQ(StatusOf(*mission, 2), ChallengeStatus::Active);
    EXPECT_EQ(mission->ActiveChallengeOrder(), 2);
    EXPECT_FALSE(QuarloMissionController::AreAllChallengesClaimed(mission.get()));

    // When the server refuses, the player sees a fixed message and the call answers false.
    missions.Refuse(FakeMissionsServer::OPT_IN, 4);
    EXPECT_FALSE(Await(controller.OptInChallenge(mission, 1)));
    ASSERT_EQ(popups.errorPopups.size(), 1u);
    EXPECT_EQ(popups.errorPopups[0].message, "Error while joining.");
    EXPECT_TRUE(Logs().Contains("Mission with type 15 failed toOpt in challenge in order - 1"));

    // An unknown order and a null mission both answer false without a request. The server
    // therefore sees two opt-ins in total: the accepted one and the refused one.
    EXPECT_FALSE(Await(controller.OptInChallenge(mission, 7)));
    EXPECT_FALSE(Await(controller.OptInChallenge(nullptr, 1)));
    EXPECT_EQ(missions.Received(FakeMissionsServer::OPT_IN).size(), 2u);
}

// Type 5 also goes through the claim popup step. With no template to build from, the step is
// skipped with an error, but the goods still reach the host and the claim still succeeds.
TEST_F(QuarloMissionControllerClaimTest, AMissingClaimPopupTemplateIsLoggedAndTheGoodsStillCount) {
    ExpectErrors({"Claim success popup template is missing"});
    auto& controller = MakeWithAdapters();
    Fill(controller, 5, json::array({Challenge(1, 1, "C"), Challenge(2)}), 1);
    missions.SetClaim(json::array({Coins(9)}));
    EXPECT_TRUE(Await(controller.ClaimChallenge(1, 5, true, false)));
    EXPECT_EQ(goods.claimed.size(), 1u);
    EXPECT_TRUE(
        Logs().Contains("Claim success popup template is missing for mission 9 mission "
                        "type 5"));
    // No overlay may be opened without content to put in it.
    EXPECT_EQ(std::count(popups.calls.begin(), popups.calls.end(), "ShowOverlay"), 0);
}

}  // namespace

namespace {

// The overlay handle of a shown claim popup: it holds the content built from
// the template and counts its closes.
struct RecordingPopupRef : IQuarloPopupRef {
    // A plain pointer that this handle does not own or destroy; the fixture's TearDown takes care
    // of the object.
    engine::GameObject* content = nullptr;
    int closes = 0;
    // Only counts and leaves the content alive, so that a test can go on using the popup after
    // closing it.
    void Close() override { ++closes; }
    void AddContent(engine::GameObject* added) override { content = added; }
    engine::GameObject* Content() const override { return content; }
    engine::GameObject* RootObject() const override { return content; }
};

// A claim popup that records what it was given.
struct RecordingClaimPopup : ChallengeClaimPopup {
    std::shared_ptr<QuarloChallengeModel> challenge;
    // Being optional, it tells a popup that was not initialised from one that was given an empty
    // list.
    std::optional<QuarloGoodsList> goods;
    // Records the arguments, then runs the base version so that the popup still fills in its
    // goods. The member is passed on because given is empty after the move.
    void InitView(std::shared_ptr<QuarloChallengeModel> given,
                  const QuarloGoodsList& givenGoods) override {
        challenge = std::move(given);
        goods = givenGoods;
        ChallengeClaimPopup::InitView(challenge, givenGoods);
    }
};

class QuarloMissionControllerClaimPopupTest : public QuarloMissionControllerClaimTest {
protected:
    // A content container whose daily claim popup builds a RecordingClaimPopup
    // (or, withComponent false, a bare object).
    void AuthorDailyPopup(bool withComponent) {
        // Registration has to come before the ParseAs call below, which needs the container's
        // type.
        RegisterMissionsTypes(engine::Types::Global());
        // The builder runs later, when a popup is made, so withComponent is captured by value. The
        // name registered here has to match the asset reference in the document.
        engine::Assets::Register(
            "Test/DailyClaim",
            std::make_shared<engine::Template>("Test/DailyClaim", [withComponent] {
                auto made = engine::GameObject::CreateDetached("DailyClaim", true);
                if (withComponent)
                    made->AddComponent<RecordingClaimPopup>();
                return made;
            }));
        const json document = {
            {"format", "gondel-data/1"},
            {"type", "MissionsContentContainer"},
            {"fields", {{"dailyClaimPopupView", {{"asset", "Test/DailyClaim"}}}}}};
        // Replaces the container the adapter hands out. Tests call this before they make a
        // controller, which would otherwise get the one without popups.
        containers.container =
            engine::DataFile::ParseAs<MissionsContentContainer>(document.dump(), "test");
        ASSERT_NE(containers.container, nullptr);
    }
    // Lets the popup adapter hand out a working overlay. Without makeOverlay the controller gets
    // no handle, which NoOverlayIsLoggedAndClosingDoesNothing relies on.
    QuarloMissionController& MakeShowing() {
        auto& controller = MakeWithAdapters();
        popups.makeOverlay = [this](engine::GameObject* content) {
            overlay.content = content;
            return &overlay;
        };
        return controller;
    }
    // The popups built from the template are destroyed here because the recording handle does not
    // own them. This and the following step come before the base TearDown, while the fixture is
    // still in working order.
    void TearDown() override {
        for (const auto& shown : popups.overlays)
            if (shown.content != nullptr)
                engine::Destroy(shown.content);
        Step();
        QuarloMissionControllerClaimTest::TearDown();
    }

    // One handle serves all overlays of a test, so closes adds up however the popup is closed.
    RecordingPopupRef overlay;
};

// Claims challenge 2 and follows the popup from template to overlay. The overlay has to open
// before the goods go to the host, and the loading overlay has to be gone by then.
TEST_F(QuarloMissionControllerClaimPopupTest, TheDailyPopupShowsTheNextChallengeBeforeTheGoodsFly) {
    AuthorDailyPopup(true);
    auto& controller = MakeShowing();
    const auto mission = Fill(controller, 1,
                              json::array({Challenge(1, 1, "A"), Challenge(2, 1, "C"),
                                           Challenge(3, 1, "L"), Challenge(4)}),
                              2);
    missions.SetClaim(json::array({Coins(250)}));
    ASSERT_TRUE(Await(controller.ClaimChallenge(2, 1, true, true)));
    EXPECT_EQ(popups.calls, (std::vector<std::string>{"ShowLoading", "CloseLoading", "ShowOverlay",
                                                      "OnGoodsClaimed"}));
    ASSERT_EQ(popups.overlays.size(), 1u);
    EXPECT_EQ(popups.overlays[0].title, "");
    EXPECT_TRUE(popups.overlays[0].showCloseButton);
    EXPECT_EQ(popups.overlays[0].addMode, QuarloPopupAddMode::ShowImmediatelyOverCurrent);
    ASSERT_NE(overlay.content, nullptr);
    auto* popup = overlay.content->GetComponent<RecordingClaimPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->challenge, nullptr);
    // The popup is given challenge 3, the one that is now active, and not the claimed challenge 2.
    // The model must therefore move on before the popup is built.
    EXPECT_EQ(popup->challenge->Order(), 3);
    ASSERT_TRUE(popup->goods);
    EXPECT_EQ(popup->goods->Goods.size(), 1u);
    EXPECT_EQ(goods.populated, 1) << "the popup shows the goods";

    // The popup's own close and the controller's close both reach the same handle, which gives 2
    // closes.
    popup->ClosePopup();
    controller.CloseClaimPopup();
    EXPECT_EQ(overlay.closes, 2) << "the handle is kept";
    (void)mission;
}

// The template builds an object but the claim popup component is missing from it. That is logged,
// and the goods still go to the host.
TEST_F(QuarloMissionControllerClaimPopupTest, APopupWithoutTheComponentIsLoggedAndTheGoodsCount) {
    ExpectErrors({"Could not find ChallengeClaimPopup component in the claim popup"});
    AuthorDailyPopup(false);
    auto& controller = MakeShowing();
    Fill(controller, 1, json::array({Challenge(1, 1, "C"), Challenge(2)}), 1);
    missions.SetClaim(json::array({Coins(250)}));
    EXPECT_TRUE(Await(controller.ClaimChallenge(1, 1, true, false)));
    EXPECT_EQ(goods.claimed.size(), 1u);
}

TEST_F(QuarloMissionControllerClaimPopupTest, NoOverlayIsLoggedAndClosingDoesNothing) {
    ExpectErrors({"but failed to create the popup."});
    AuthorDailyPopup(true);
    // MakeWithAdapters is used instead of MakeShowing, so makeOverlay is not set and the
    // template's object finds no overlay to go into.
    auto& controller = MakeWithAdapters();
    Fill(controller, 1, json::array({Challenge(1, 1, "C"), Challenge(2)}), 1);
    missions.SetClaim(json::array({Coins(250)}));
    EXPECT_TRUE(Await(controller.ClaimChallenge(1, 1, false, false)));
    // With no handle kept from the failed popup, closing has to be harmless.
    controller.CloseClaimPopup();
    // The records still point at the destroyed object. Emptying them keeps TearDown from
    // destroying it a second time.
    popups.overlays.clear();  // destroyed by the controller
}

}  // namespace
