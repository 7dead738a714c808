/*
 * Runs the battle pass commands through the real controller against a fake server on a loopback
 * peer, and checks both what is sent and what the answers do. A test scripts the server's answer,
 * calls one of the fixture's short helpers, which pump until the command's task ends, and then
 * reads the outcome. Outcomes show up in the BattlePassModel singleton, in the errors recorded by
 * the comms adapter, in the log and in the count of refresh events. The claim-all command and the
 * model's counts work from the tiers last read, so many tests fetch the progress before they
 * claim. The last test swaps in the socket comms, which send nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/comms/BattlePassRestImpl.h"
#include "battlepass/comms/BattlePassSocketImpl.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/storage/Prefs.h"
#include "goods/kinds/GoodCoins.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingCommsAdapter.h"
#include "support/fake_server/FakeBattlePassServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;
using Pass = FakeBattlePassServer;

// A general adapter with a login token that counts its reads.
class TokenGeneralAdapter : public NullGeneralAdapter {
public:
    std::optional<std::string> GetLoginToken() override {
        // Counted so that a test can tell that every Initialize reads the token anew, and does so
        // once.
        ++tokenReads;
        return token;
    }
    std::string token = "bp-token";
    int tokenReads = 0;
};

class BattlePassCommsTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // Subscribed before Initialize, so a refresh raised during set-up would be counted too and
        // would upset the exact counts in the tests.
        refreshCounter = Model().OnRefreshModel.AddScoped([this] { ++refreshes; });
        Initialize(false);
    }

    // useSocket picks the comms implementation. Without a loginHost the controller has no REST
    // client of its own, yet the battle pass commands still work, since they go to the peer's base
    // URL. A test may call this again to replace the set-up made in SetUp. The adapters are handed
    // over by address, so they have to be members that live as long as the test.
    void Initialize(bool useSocket, std::optional<std::string> loginHost = std::nullopt) {
        QuarloBattlePassController::Initialize(&general, nullptr, nullptr, nullptr, nullptr, &comms,
                                               nullptr, nullptr, useSocket, peer.BaseUrl(),
                                               std::move(loginHost));
    }

    // Looked up on each call and not kept, so that the helpers follow a second Initialize.
    // Initialize must have run, as the pointer is dereferenced unchecked.
    QuarloBattlePassController& Controller() { return *QuarloBattlePassController::Instance(); }
    IBattlePassComm& Comms() { return *Controller().Comms(); }
    // One model for the whole process: tests that expect PlanID() to be -1 or no refresh at all
    // count on it starting empty.
    BattlePassModel& Model() { return BattlePassModel::Instance(); }

    // The 20 s are a ceiling, well above the 4 s delay one test sets. Running out of them is a
    // failure that does not stop the test, so the checks after it still run.
    void Run(const engine::Task<void>& task) {
        EXPECT_TRUE(PumpUntil([&] { return task.Completed(); }, std::chrono::seconds(20)))
            << "the task did not end";
    }
    // Gives 0 when a plan came, the server's error number when it refused, and -1 when there was
    // no usable answer or the refusal had no number.
    int32_t Plan() { return Await(Comms().GetActivePlans()); }
    void Progress() { Run(Comms().GetUserPlanProgress()); }
    // The prizes are the answer's "sPs" as raw JSON, empty when the key is missing, even if the
    // status is Success.
    std::pair<std::optional<json>, ResponseStatus> Claim(int32_t tier, int32_t stage) {
        return Await(Comms().ClaimStagePrizes(tier, stage));
    }
    // A tier of -1 stands for every tier the player is eligible for. The command returns nothing;
    // its prizes land in the model's PurchasedTierGoods.
    void ClaimAll(int32_t tier) { Run(Comms().ClaimAllAvailStagesPrizes(tier)); }

    // Answers the command's path with a body of bytes, no envelope.
    void AnswerBytes(const std::string& command, std::string body) {
        // The handler runs after this method has returned, so it captures the body by value. The
        // status is 200, so a failure can come only from the body.
        peer.On("POST", FakeGameServer::PathOf(command, Pass::PrefixOf(command)),
                [body](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(200, body); });
    }

    // Counts the raises of OnRefreshModel.
    int refreshes = 0;
    // Declared after the counter and therefore destroyed before it, as its callback writes to that
    // counter.
    engine::ScopedSubscription refreshCounter;

    TokenGeneralAdapter general;
    RecordingCommsAdapter comms;
    FakeBattlePassServer pass{server};
};

TEST_F(BattlePassCommsTest, EachCommandGoesUnsignedUnderItsPrefixWithItsBody) {
    // The plan is asked for first because its answer records plan id 1, which the body of the
    // reset below carries.
    EXPECT_EQ(Plan(), 0);
    Progress();
    Claim(2, 7);
    ClaimAll(3);
#if GONDEL_DEV_TOOLS
    Run(Comms().TryResetPlanCheat());
#endif

    // The bodies pin a difference between the two claims: a single claim sends its tier and stage
    // as strings, while the claim of many sends an array of numbers.
    const struct {
        const char* command;
        const char* path;
        const char* body;
    } cases[] = {
        {Pass::GET_PLAN, "/battlepass/getActivePlan", "{}"},
        {Pass::GET_PROGRESS, "/battlepass/getUserPlanProgress", "{}"},
        {Pass::CLAIM, "/battlepass/collectStagePrizes", R"({"tOId":"2","sOId":"7"})"},
        {Pass::CLAIM_ALL, "/battlepass/collectMultiStagesPrizes", R"({"tOIds":[3]})"},
#if GONDEL_DEV_TOOLS
        {Pass::RESET, "/battlepass/cheat/resetEndPlans", R"({"planId":1})"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const auto requests = peer.Requests(c.path);
        // At least one and not exactly one: with the dev tools on, the reset asks for the plan and
        // the progress a second time. The first request is the one made by the direct call.
        ASSERT_GE(requests.size(), 1u);
        // Parsed and dumped again so that white space in the sent body does not matter.
        EXPECT_EQ(json::parse(requests[0].body).dump(), c.body);
        EXPECT_EQ(requests[0].Header("Digest"), "") << "unsigned";
        EXPECT_EQ(requests[0].Header("Auth-Token"), "bp-token");
    }
#if GONDEL_DEV_TOOLS
    // The reset fetched the plan and the progress again.
    EXPECT_EQ(pass.Received(Pass::GET_PLAN).size(), 2u);
    EXPECT_EQ(pass.Received(Pass::GET_PROGRESS).size(), 2u);
#endif
    EXPECT_TRUE(comms.errors.empty());
}

TEST_F(BattlePassCommsTest, InitializeSetsTheInstanceBeforeTheCommsReadTheToken) {
    // The one read comes from the Initialize in SetUp. That call gave no login host, which is why
    // RestClient() is null here.
    EXPECT_EQ(general.tokenReads, 1);
    EXPECT_EQ(QuarloRestClient::LoginToken(), "bp-token");
    EXPECT_EQ(Controller().RestClient(), nullptr);
    EXPECT_EQ(Controller().CommsGameAdapter(), &comms);
    EXPECT_EQ(Controller().GeneralGameAdapter(), &general);
    general.token = "second";
    Initialize(false, peer.BaseUrl());
    EXPECT_EQ(QuarloRestClient::LoginToken(), "second");
    ASSERT_NE(Controller().RestClient(), nullptr);
    EXPECT_EQ(Controller().RestClient()->URL(), peer.BaseUrl());
    // The controller's commands go through its comms.
    EXPECT_EQ(Await(Controller().SendBattlePassGetActivePlansCommand()), 0);
    Run(Controller().SendBattlePassGetUserPlanProgressCommand());
    // It takes both answers: after the progress alone the model still reads as not initialized, as
    // TheProgressAndItsTiers checks.
    EXPECT_TRUE(Model().IsInitialized());
}

TEST_F(BattlePassCommsTest, ThePlanAnswer) {
    EXPECT_EQ(Plan(), 0);
    BattlePassModel& model = Model();
    EXPECT_EQ(model.PlanID(), 1);
    // The id is also stored in the preferences, where the reset finds it when no plan has been
    // answered yet.
    EXPECT_EQ(BattlePassModel::GetLastRecordedPlanIdFromPrefs(), 1);
    EXPECT_EQ(model.PlanState, "I");
    EXPECT_EQ(model.PlanName, "Season 1");
    EXPECT_EQ(model.PopupBackgroundPath, "battlepass/popup_bg.png");
    EXPECT_EQ(model.PopupLogoPath, "battlepass/logo.png");
    ASSERT_EQ(model.Products.size(), 1u);
    EXPECT_EQ(model.Products[0].Order, 2);
    EXPECT_EQ(model.Products[0].Price, "4.99");
    EXPECT_EQ(model.Products[0].ProductID, "bp_premium");
    EXPECT_EQ(model.Products[0].ExternalProductID, "4.99_battlepass_premium");
    EXPECT_FALSE(model.OldGoods.has_value()) << "an empty \"uPPPs\" gives none";
    EXPECT_EQ(refreshes, 1);

    // "iAs" of one element keeps the art; without "bAs" both bundles clear.
    json plan = Pass::DefaultPlan(10, 20);
    // "bAs" is read by position: the lobby panel's bundle first, the popup's second.
    plan["bAs"] = json::array({"lobby.bundle", "popup.bundle"});
    pass.SetAnswer(Pass::GET_PLAN, plan);
    Plan();
    EXPECT_EQ(model.LobbyPanelBundlePath, "lobby.bundle");
    EXPECT_EQ(model.PopupBundlePath, "popup.bundle");
    EXPECT_EQ(model.StartDate, 10);
    EXPECT_EQ(model.EndDate, 20);
    plan["iAs"] = json::array({"other.png"});
    plan.erase("bAs");
    // The products come from "tCPe". Without it the list is emptied and does not keep the product
    // of the previous answer.
    plan.erase("tCPe");
    pass.SetAnswer(Pass::GET_PLAN, plan);
    EXPECT_EQ(Plan(), 0);
    EXPECT_EQ(model.PopupBackgroundPath, "battlepass/popup_bg.png");
    EXPECT_EQ(model.LobbyPanelBundlePath, "");
    EXPECT_EQ(model.PopupBundlePath, "");
    EXPECT_TRUE(model.Products.empty());
    // One raise for each of the three plans answered.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(BattlePassCommsTest, NoPlanWithOldGoodsAppliesThemAndWarns) {
    // Error 1 is the refusal that counts as a normal state: the keys beside the failure are still
    // read into the model, and the comms adapter hears of no error.
    json refusal = FakeGameServer::Failure(1, "no plan");
    refusal["aVCs"] = 500;
    refusal["uPPPs"] = json::array({Pass::Coins(300)});
    refusal["pPIAs"] = json::array({"old_bg.png", "old_logo.png"});
    pass.SetRawAnswer(Pass::GET_PLAN, refusal);
    EXPECT_EQ(Plan(), 1);
    BattlePassModel& model = Model();
    ASSERT_TRUE(model.OldGoods.has_value());
    ASSERT_EQ(model.OldGoods->Goods.size(), 1u);
    EXPECT_EQ(model.OldGoods->Goods[0]->Quantity, 300);
    EXPECT_EQ(model.AwardedVault, 500);
    EXPECT_EQ(model.OldPopupLogoPath, "old_logo.png");
    EXPECT_TRUE(model.WereOldGoodsAutoClaimed());
    EXPECT_TRUE(Logged("Quarlo BattlePass Server returned 'Plan Does Not Exist' error"));
    // The old goods raise no refresh, so a caller learns of them from the result 1 and not from
    // the event.
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(model.PlanID(), -1);
    EXPECT_TRUE(comms.errors.empty());
}

TEST_F(BattlePassCommsTest, PlanRefusalsReachTheCommsAdapterWithTheirNumbers) {
    const struct {
        int errorNumber;
        int32_t result;
        const char* text;
    } cases[] = {
        {2, 2, "Quarlo BattlePass Server returned 'Internal Error'"},
        {3, 3, "Quarlo BattlePass Server returned 'Invalid State (tier not found)"},
        {4, 4, "Quarlo BattlePass Server returned 'No Stages To collect'"},
        {99, 99,
         "Quarlo BattlePass Server returned error status 99 which is unfamiliar to the client."},
        // A refusal without a number never reads as "a plan came".
        {0, -1,
         "Quarlo BattlePass Server returned error status 0 which is unfamiliar to the client."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errorNumber);
        // Emptied for each case, so that comparing the whole list proves one report per refusal
        // and no more.
        comms.errors.clear();
        // For the case numbered 0 "eNr" is left out altogether: the text then names status 0,
        // while the result becomes -1, because 0 already means success.
        json refusal = {{"sts", "F"}};
        if (c.errorNumber != 0)
            refusal["eNr"] = c.errorNumber;
        pass.SetRawAnswer(Pass::GET_PLAN, refusal);
        EXPECT_EQ(Plan(), c.result);
        EXPECT_EQ(comms.errors, std::vector<std::string>{c.text});
    }
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(Model().PlanID(), -1);
}

TEST_F(BattlePassCommsTest, APlanRequestWithoutAnAnswerLeavesTheModel) {
    ExpectErrors({"response from getActivePlan is null"});
    DisableLogCheck();  // the REST client's own lines about the bodies
    // A good plan first, so that there is something the failed requests could wrongly overwrite.
    Plan();
    const int64_t endDate = Model().EndDate;
    for (const char* body : {"", "null", "garbage{"}) {
        SCOPED_TRACE(body);
        AnswerBytes(Pass::GET_PLAN, body);
        // Without this the line logged for the previous body would satisfy the check for this one.
        Logs().Clear();
        EXPECT_EQ(Plan(), -1);
        EXPECT_TRUE(Logged("response from getActivePlan is null"));
        EXPECT_EQ(Model().PlanID(), 1);
        EXPECT_EQ(Model().EndDate, endDate);
    }
    EXPECT_EQ(refreshes, 1);
    // A plan request without an answer is only logged, unlike the progress and the claims, which
    // report such a failure to the adapter.
    EXPECT_TRUE(comms.errors.empty());
}

TEST_F(BattlePassCommsTest, TheProgressAndItsTiers) {
    // "C" marks a stage ready to collect and "A" one already collected. Of these four, stages 0
    // and 1 count as uncollected; stage 2 is collected and stage 3 has its prizes taken away
    // below.
    json free = json::array(
        {Pass::Stage(0, "C"), Pass::Stage(1, "C"), Pass::Stage(2, "A"), Pass::Stage(3, "C", 0)});
    // Stage 0 is sent with a threshold of 500 and still has to read 0, which shows that the value
    // is ignored and not just absent.
    free[0]["tHd"] = 500;
    free[3]["gLt"] = json::array();  // ready, but no prize: not counted
    // A second coins entry in the same stage, too large for 32 bits: the stage keeps both entries,
    // while the tier's total merges them into one.
    free[1]["gLt"].push_back({{"gTe", "C"}, {"id", 0}, {"quy", 9000000000LL}});
    json premium = json::array({Pass::Stage(1, "C", 500)});
    json progress = Pass::DefaultProgress();
    progress["bBe"] = 9000000000LL;
    // The tier without "bSs" comes first on purpose. Dropping it shifts the others, so a tier's
    // place in the list says nothing about its Order.
    progress["bTs"] = json::array({{{"bTe", "Broken"}, {"oId", 9}, {"iEe", true}},
                                   Pass::Tier(1, true, free),
                                   Pass::Tier(2, false, premium)});
    pass.SetAnswer(Pass::GET_PROGRESS, progress);
    Progress();

    BattlePassModel& model = Model();
    EXPECT_EQ(model.CurrentProgress, 9000000000LL);
    EXPECT_EQ(model.CurrentStage, 1);
    EXPECT_EQ(model.PlanState, "I");
    EXPECT_EQ(model.VaultState, "L");
    EXPECT_EQ(model.VaultBulkThreshold, 1000);
    EXPECT_EQ(model.CoinsPrizePerVaultBulk, 5000);
    // The tier without stages is dropped: the free tier moves to position 0.
    ASSERT_EQ(model.Tiers.size(), 2u);
    EXPECT_EQ(model.Tiers[0].Order, 1);
    EXPECT_EQ(model.Tiers[0].Tier, "Free");
    ASSERT_EQ(model.Tiers[0].Steps.size(), 4u);
    EXPECT_EQ(model.Tiers[0].Steps[0].Threshold, 0) << "stage 0 has no threshold";
    EXPECT_EQ(model.Tiers[0].Steps[2].Threshold, 200);
    EXPECT_EQ(model.Tiers[0].Steps[1].StageThreshold, 100);
    // Coins summed over the tier into one entry: 100 + 100 + 9e9 + 100.
    ASSERT_EQ(model.Tiers[0].TierTotalGoods.Goods.size(), 1u);
    // The collected stage 2 is part of the total, which covers the whole tier and not only what is
    // left to claim.
    EXPECT_EQ(model.Tiers[0].TierTotalGoods.Goods[0]->Quantity, 9000000300LL);
    EXPECT_EQ(model.Tiers[0].Steps[1].QuarloGoodsList.Goods.size(), 2u);
    // Two ready prizes in the free tier; the premium tier is not the
    // player's.
    EXPECT_EQ(model.UncollectedSteps, 2);
    EXPECT_TRUE(model.ShouldShowFTUEThisSession);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(model.IsInitialized() == false) << "no plan yet";
}

TEST_F(BattlePassCommsTest, UncollectedStepsAfterASingleClaimIsTheRecount) {
    // Three stages are ready, but the premium tier is not eligible, so the count is 2.
    const json progress = {
        {"bTs",
         json::array({Pass::Tier(1, true, json::array({Pass::Stage(1, "C"), Pass::Stage(2, "C")})),
                      Pass::Tier(2, false, json::array({Pass::Stage(1, "C")}))})}};
    pass.SetAnswer(Pass::GET_PROGRESS, progress);
    Progress();
    EXPECT_EQ(Model().UncollectedSteps, 2);

    // A claim's answer carries the progress and the tiers again, and the model takes them over, so
    // no further progress request is needed.
    json claimed = progress;
    claimed["bTs"][0]["bSs"][0]["sTe"] = "A";
    claimed["bBe"] = 250;
    claimed["cSe"] = 2;
    claimed["sPs"] = json::array({Pass::Coins(100)});
    pass.SetAnswer(Pass::CLAIM, claimed);
    const auto [prizes, status] = Claim(1, 1);
    EXPECT_EQ(status, ResponseStatus::Success);
    ASSERT_TRUE(prizes.has_value());
    EXPECT_EQ(*prizes, json::array({Pass::Coins(100)}));
    // One prize still to collect shows as one.
    EXPECT_EQ(Model().UncollectedSteps, 1);
    EXPECT_EQ(Model().CurrentProgress, 250);
    EXPECT_EQ(Model().CurrentStage, 2);
    EXPECT_FALSE(Model().ShouldShowFTUEThisSession);
}

TEST_F(BattlePassCommsTest, ClaimAnswersWithoutTiers) {
    ExpectErrors({"tiersData is null,not parsing tiers."});
    // Fills the tiers first, so that the empty list further down is the work of the claim's
    // answer.
    Progress();
    ASSERT_FALSE(Model().Tiers.empty());
    pass.SetAnswer(Pass::CLAIM, {{"bBe", 300}, {"cSe", 3}});
    const auto [prizes, status] = Claim(1, 1);
    EXPECT_EQ(status, ResponseStatus::Success);
    EXPECT_FALSE(prizes.has_value());
    EXPECT_TRUE(Logged("tiersData is null,not parsing tiers."));
    EXPECT_TRUE(Model().Tiers.empty());
    EXPECT_EQ(Model().UncollectedSteps, 0);
    // The plain values are still taken from an answer that has no tiers.
    EXPECT_EQ(Model().CurrentProgress, 300);
    EXPECT_EQ(refreshes, 1) << "no event without tiers";

    pass.SetAnswer(Pass::CLAIM_ALL, {{"bBe", 400}, {"sPs", json::array({Pass::Coins(700)})}});
    ClaimAll(1);
    EXPECT_EQ(Model().UncollectedSteps, 0);
    EXPECT_EQ(Model().CurrentProgress, 400);
    ASSERT_TRUE(Model().PurchasedTierGoods.has_value());
    ASSERT_EQ(Model().PurchasedTierGoods->Goods.size(), 1u);
    EXPECT_EQ(Model().PurchasedTierGoods->Goods[0]->Quantity, 700);
}

TEST_F(BattlePassCommsTest, ClaimAllOfEveryEligibleTier) {
    Progress();  // the free tier only
    // The client itself turns -1 into a list, from the eligible tiers in the model. That is why
    // the progress must be loaded first; here it yields [1].
    ClaimAll(-1);
    json both = Pass::DefaultProgress();
    // Index 1 is the premium tier, whose order is 2. Once it is eligible and the progress is read
    // again, the same call sends [1,2].
    both["bTs"][1]["iEe"] = true;
    pass.SetAnswer(Pass::GET_PROGRESS, both);
    Progress();
    EXPECT_EQ(Model().UncollectedSteps, 2);
    ClaimAll(-1);
    const auto bodies = pass.Received(Pass::CLAIM_ALL);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].dump(), R"({"tOIds":[1]})");
    EXPECT_EQ(bodies[1].dump(), R"({"tOIds":[1,2]})");
    // The default claim answer: the first free stage collected.
    EXPECT_EQ(Model().UncollectedSteps, 0);
    ASSERT_TRUE(Model().PurchasedTierGoods.has_value());
    EXPECT_EQ(Model().PurchasedTierGoods->Goods.size(), 1u);
}

TEST_F(BattlePassCommsTest, FailuresWithoutAnAnswerReachTheCommsAdapterTwice) {
    DisableLogCheck();  // the REST client's lines about the bodies and time-outs
    Progress();
    const size_t tiers = Model().Tiers.size();
    // One failure gives two entries: first the missing response itself, then the status -1 it is
    // turned into, which is handled like an unknown error number.
    const std::vector<std::string> twice = {
        "Quarlo BattlePass Server response is null.",
        "Quarlo BattlePass Server returned error status -1 which is unfamiliar to the client."};

    AnswerBytes(Pass::GET_PROGRESS, "garbage{");
    Progress();
    EXPECT_EQ(comms.errors, twice);
    EXPECT_EQ(Model().Tiers.size(), tiers);

    comms.errors.clear();
    // The delay below has to outlast this time-out. The setting is global to the REST client, so
    // it also holds for the later claims of this test.
    QuarloRestClient::SetTimeoutDurationsGlobally(1, 1);
    server.DelayAnswers(Pass::CLAIM, 4000, Pass::PREFIX);
    const auto [prizes, status] = Claim(1, 1);
    EXPECT_EQ(status, ResponseStatus::Timeout);
    EXPECT_FALSE(prizes.has_value());
    EXPECT_EQ(comms.errors, twice);

    // A refusal with its number: once.
    server.DelayAnswers(Pass::CLAIM, 0, Pass::PREFIX);
    comms.errors.clear();
    pass.Refuse(Pass::CLAIM, 4);
    EXPECT_EQ(Claim(1, 1).second, ResponseStatus::JsonStsNotSuccess);
    pass.Refuse(Pass::CLAIM_ALL, 3);
    // With -1 this needs an eligible tier in the model, so it also relies on the earlier failures
    // having left the tiers alone.
    ClaimAll(-1);
    EXPECT_EQ(comms.errors,
              (std::vector<std::string>{
                  "Quarlo BattlePass Server returned 'No Stages To collect'",
                  "Quarlo BattlePass Server returned 'Invalid State (tier not found)"}));
    // Garbage, a time-out and two refusals later, the tiers of the first progress are still there.
    EXPECT_EQ(Model().Tiers.size(), tiers);
}

TEST_F(BattlePassCommsTest, KeysOfTheWrongTypeReadAsMissing) {
    ExpectErrors({"tiersData is null,not parsing tiers."});
    json progress = Pass::DefaultProgress();
    // Each value below has a type its key does not expect. Such a value falls back to 0, an empty
    // text or false, is logged with its key, and does not stop the rest from being read.
    progress["bBe"] = "abc";
    progress["csp"] = 9000000000LL;  // too wide for its 32 bits
    progress["pSe"] = 5;
    progress["bTs"][0]["iEe"] = "yes";
    // One prize has a text for its quantity and the other is no object. Both are left out, but the
    // stage stays, so the tier still has its 10 steps.
    progress["bTs"][0]["bSs"][1]["gLt"] = json::array({{{"gTe", "C"}, {"quy", "x"}}, 7});
    progress["bTs"][1]["bSs"] = {{"oId", 1}};
    pass.SetAnswer(Pass::GET_PROGRESS, progress);
    Progress();
    BattlePassModel& model = Model();
    EXPECT_EQ(model.CurrentProgress, 0);
    EXPECT_EQ(model.CurrentStageProgress, 0);
    EXPECT_EQ(model.PlanState, "");
    EXPECT_EQ(model.CurrentStage, 1) << "the rest is read";
    ASSERT_EQ(model.Tiers.size(), 1u) << "the tier whose stages are no array is dropped";
    EXPECT_FALSE(model.Tiers[0].Eligible);
    EXPECT_TRUE(model.Tiers[0].Steps[1].QuarloGoodsList.Goods.empty());
    EXPECT_EQ(model.Tiers[0].Steps.size(), 10u);
    for (const char* key : {"bBe", "csp", "pSe", "iEe", "bSs"})
        EXPECT_TRUE(Logged(std::string("getUserPlanProgress: key ") + key)) << key;

    // An object where the array of tiers belongs counts as no tiers at all, and that clears the
    // tiers read before.
    progress["bTs"] = {{"bTe", "Free"}};
    pass.SetAnswer(Pass::GET_PROGRESS, progress);
    Progress();
    EXPECT_TRUE(Logged("tiersData is null,not parsing tiers."));
    EXPECT_TRUE(model.Tiers.empty());
}

#if GONDEL_DEV_TOOLS
TEST_F(BattlePassCommsTest, TheResetCheat) {
    ExpectErrors({"Can't Set Time without Plan Id (was -1)", "Set Time left failed"});
    // Neither the model nor the preferences hold a plan id yet, so the command ends with the
    // logged error before anything is sent.
    Run(Comms().TryResetPlanCheat());
    EXPECT_TRUE(Logged("Can't Set Time without Plan Id (was -1)"));
    EXPECT_TRUE(peer.Requests().empty());

    // The stored plan id serves before any plan answer.
    engine::Prefs::Store().SetInt(BattlePassModel::LAST_RECORDED_PLAN_ID_PREFS_KEY, 12);
    pass.Refuse(Pass::RESET, 2);
    Run(Comms().TryResetPlanCheat());
    ASSERT_EQ(pass.Received(Pass::RESET).size(), 1u);
    EXPECT_EQ(pass.Received(Pass::RESET)[0].dump(), R"({"planId":12})");
    // The engine's own line: the text as it stands, not the game logger's
    // format.
    bool engineLine = false;
    for (const auto& line : Logs().Lines())
        engineLine |= line.type == engine::LogType::Error && line.message == "Set Time left failed";
    EXPECT_TRUE(engineLine);
    // A refused reset stops there; the plan and the progress are fetched again only after a
    // successful one.
    EXPECT_TRUE(pass.Received(Pass::GET_PLAN).empty());

    // An empty object is enough for success, since the new state comes from the two fetches that
    // follow.
    pass.SetAnswer(Pass::RESET, json::object());
    Run(Comms().TryResetPlanCheat());
    EXPECT_EQ(pass.Received(Pass::GET_PLAN).size(), 1u);
    EXPECT_EQ(pass.Received(Pass::GET_PROGRESS).size(), 1u);
    // The plan's, the tiers' and the reset's own.
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(Model().IsInitialized());
}
#endif

TEST_F(BattlePassCommsTest, TheSocketCommsAnswerTheirFailureValues) {
    ExpectErrors({"is not implemented"});
    // Replaces the REST comms that SetUp installed; Comms() looks the controller up again and so
    // returns the new ones.
    Initialize(true);
    ASSERT_NE(dynamic_cast<BattlePassSocketImpl*>(&Comms()), nullptr);
    EXPECT_EQ(Plan(), -1);
    // The task must still complete although nothing is done, or Run would wait out its 20 s and
    // fail.
    Progress();
    const auto [prizes, status] = Claim(1, 1);
    EXPECT_FALSE(prizes.has_value());
    // Unknown keeps this case apart from Timeout and from a refusal by the server.
    EXPECT_EQ(status, ResponseStatus::Unknown);
    ClaimAll(-1);
    for (const char* operation :
         {"GetActivePlans", "GetUserPlanProgress", "ClaimStagePrizes", "ClaimAllAvailStagesPrizes"})
        EXPECT_TRUE(
            Logged(std::string("BattlePassSocketImpl.") + operation + " is not implemented"))
            << operation;
    EXPECT_TRUE(peer.Requests().empty());
}

}  // namespace
