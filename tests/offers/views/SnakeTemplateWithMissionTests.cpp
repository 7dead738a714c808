// The incremental offer's snake joined to a mission, with the real missions
// and offers controllers, the platform adapter and its popups manager, and
// the fake game server on loopback: progress pulls and challenge claims are
// counted there. The template is built here as an object template would
// build it: the snake, its mission panel and its claim view.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../missions/MissionJson.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGood.h"
#include "messaging/IMSInteractionZone.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/ChallengeClaimView.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "offers/views/IncrementalOffersMissionProgressView.h"
#include "offers/views/SnakeTemplateWithMission.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "support/PointerInjector.h"
#include "support/TestZones.h"
#include "support/fake_server/FakeMissionsServer.h"
#include "ui/MessagePopupView.h"

namespace {

using namespace std::chrono_literals;
using json = engine::Json;
using IncrementalOffers::IncrementalOffersMissionProgressView;
using IncrementalOffers::SnakeTemplateWithMission;
using MissionJson::Challenge;
using MissionJson::Coins;

constexpr int32_t kType = 20;

// A challenge of `steps` steps with `progress` made.
json Rung(int32_t order, const std::string& status, int32_t steps, int32_t progress) {
    json challenge = Challenge(order, 1, status, {steps});
    challenge["uCPs"] = progress;
    challenge["gLt"] = json::array({Coins(100 * order)});
    return challenge;
}

// The mission's new state as the server reports it.
json Progress(int32_t order, int32_t progress, const std::string& challengeStatus,
              const std::string& missionStatus = "I") {
    json record = MissionJson::Progress(9, order, progress, challengeStatus, missionStatus);
    record["mTe"] = kType;
    return record;
}

class SnakeTemplateWithMissionTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        // The claim flow's skip line is a Debug line.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        QuarloConfig config = *QO::Config();
        config.game.keyedAssets.goodsListView = "GoodsListView";
        QuarloConfigManager::Store(config);
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        missionsController = QuarloMissionController::Initialize(
            &adapter, &adapter, &adapter, &adapter, &adapter, &adapter, &missionsGoods, &adapter,
            peer.BaseUrl(), &adapter, nullptr, true);
        ASSERT_NE(missionsController, nullptr);
        IncrementalOffersController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter,
                                                &adapter, &adapter);
        ASSERT_NE(IncrementalOffersController::Instance(), nullptr);
    }
    void TearDown() override {
        if (root.Get() != nullptr)
            engine::Destroy(root.Get());
        Step();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        GoodsFlowFixture::TearDown();
    }

    void LoadMission(json challenges, int32_t activeOrder = 1) {
        json mission = MissionJson::Mission("9", kType, std::move(challenges));
        mission["cCId"] = activeOrder;
        Await(missionsController->GetData(json::array({mission})));
        ASSERT_NE(QuarloMissionsModel::Instance().GetMissionByType(kType), nullptr);
    }
    // Three offers, each with coins and its mission good ("MI", 1 to 3 of
    // it), at step 0.
    static std::shared_ptr<IMSInteractionZone> Zone(std::optional<std::string> missionType) {
        IMSInteractionZone::Fields fields;
        fields.id = "io";
        fields.templateId = "FBB";
        fields.source = "offers/skin.tar.gz";
        fields.location = "L1";
        std::vector<std::shared_ptr<IMSAction>> actions;
        for (int i = 0; i < 3; ++i)
            actions.push_back(TestZones::Action(
                2, {"io_step_" + std::to_string(i)},
                {{"cot", 0.99},
                 {"gLt",
                  json::array({TestZones::Good("C", 100), TestZones::Good("MI", i + 1, 4)})}}));
        fields.actions = std::move(actions);
        fields.optionalParams = IMSInteractionZone::OptionalParamMap{{"stp", "0"}};
        if (missionType)
            (*fields.optionalParams)["missionType"] = *missionType;
        return std::make_shared<IMSInteractionZone>(std::move(fields));
    }
    // The popup's template, started a frame later as a shown popup is.
    SnakeTemplateWithMission& MakeSnake(std::optional<std::string> missionType = "20") {
        auto zone = Zone(std::move(missionType));
        model = IncrementalOffersController::Instance()->GetOrAddModel(*zone);
        EXPECT_TRUE(model->SetModelData(zone));
        engine::GameObject* made = engine::GameObject::Create("SnakeWithMission", nullptr, true);
        root = made;
        engine::GameObject* panelObject =
            engine::GameObject::Create("MissionPanel", &made->Transform(), true);
        panel = &panelObject->AddComponent<IncrementalOffersMissionProgressView>();
        panel->_missionProgressBar =
            &engine::GameObject::Create("Bar", &panelObject->Transform(), true)
                 ->AddComponent<engine::Slider>();
        panel->_missionProgressText =
            &engine::GameObject::Create("ProgressText", &panelObject->Transform(), true)
                 ->AddComponent<engine::Text>();
        panel->progressAnimationGoodContainer =
            &engine::GameObject::Create("Arrival", &panelObject->Transform(), true)->Transform();
        panel->challengeRewardsContainer =
            &engine::GameObject::Create("Rewards", &panelObject->Transform(), true)->Transform();
        engine::GameObject* claimObject =
            engine::GameObject::Create("Claim", &made->Transform(), true);
        claim = &claimObject->AddComponent<ChallengeClaimView>();
        claimObject->SetActive(false);
        SnakeTemplateWithMission& snake = made->AddComponent<SnakeTemplateWithMission>();
        snake.goodTypeCode = "MI";
        snake.missionProgressView = panel.Get();
        snake.claimView = claim.Get();
        snake.missionGoodEntryTrigger = "GoodEntry";
        snake.InitializeModel(model);
        flowsCompleted = 0;
        flowDone = snake.AnimationFlowCompletedEvent.AddScoped([this] { ++flowsCompleted; });
        Settle();
        return snake;
    }
    // The server moved the mission on (as a purchase does), then the offer
    // module reports the redemption of step `from`.
    void Redeem(int32_t from, std::optional<json> progress = std::nullopt) {
        if (progress) {
            missions.SetProgress(json::array({*progress}));
            Await(missionsController->PullMissionProgress({9}));
        }
        model->CurrentOfferStep = from + 1;
        model->OfferRedeemedEvent.Invoke(from, from + 1);
    }
    size_t Claims() const { return server.Received(FakeMissionsServer::CLAIM).size(); }
    size_t Pulls() const { return server.Received(FakeMissionsServer::GET_PROGRESS).size(); }
    bool ClaimShown() const { return claim.Get() != nullptr && claim->GameObject().ActiveSelf(); }
    bool Shows(const engine::Ref<engine::Transform>& container) const {
        return container.Get() != nullptr && container->ChildCount() > 0;
    }
    bool AnyExternalGood() const {
        for (const auto& offer : model->OffersList)
            if (offer.ExternalGood() != nullptr)
                return true;
        return false;
    }

    FakeMissionsServer missions{server};
    QuarloPlatformMissionsGoodsGameAdapter missionsGoods;
    QuarloMissionController* missionsController = nullptr;
    std::shared_ptr<IncrementalOffer> model;
    engine::Ref<engine::GameObject> root;
    engine::Ref<IncrementalOffersMissionProgressView> panel;
    engine::Ref<ChallengeClaimView> claim;
    int flowsCompleted = 0;
    engine::ScopedSubscription flowDone;
    PointerInjector finger{[this] { Step(); }};
};

// Without a usable "missionType" the popup is a plain snake: the error line,
// no external good, and a redemption still runs its whole flow.
TEST_F(SnakeTemplateWithMissionTest, AZoneWithoutAUsableMissionTypeIsAPlainSnake) {
    ExpectErrors(
        {"Snake template with mission could not get mission type '0' from current "
         "mission models."});
    LoadMission(json::array({Rung(1, "I", 3, 1), Rung(2, "L", 3, 0)}));
    for (const std::optional<std::string>& missionType :
         {std::optional<std::string>{}, std::optional<std::string>{"abc"}}) {
        SCOPED_TRACE(missionType.value_or("<none>"));
        SnakeTemplateWithMission& snake = MakeSnake(missionType);
        EXPECT_EQ(snake.Mission(), nullptr);
        EXPECT_FALSE(AnyExternalGood());
        Redeem(0);
        ASSERT_TRUE(PumpUntil([&] { return flowsCompleted == 1; }, 10s));
        engine::Destroy(root.Get());
        Step();
    }
    EXPECT_EQ(Logs().CountContaining("could not get mission type"), 2u);
    EXPECT_EQ(Pulls(), 0u) << "no flow was left playing";
}

// A zone naming a mission type the model does not have: a warning, and a
// plain snake.
TEST_F(SnakeTemplateWithMissionTest, AMissionTypeTheModelDoesNotHaveLeavesAPlainSnake) {
    LoadMission(json::array({Rung(1, "I", 3, 1)}));
    SnakeTemplateWithMission& snake = MakeSnake("21");
    EXPECT_EQ(snake.Mission(), nullptr);
    EXPECT_FALSE(AnyExternalGood());
    EXPECT_EQ(Logs().CountContaining(
                  "Snake template with mission type 21 shows no mission: no mission of "
                  "that type."),
              1u);
    Redeem(0);
    ASSERT_TRUE(PumpUntil([&] { return flowsCompleted == 1; }, 10s));
    EXPECT_EQ(Claims(), 0u);
}

// The mission is shown and each offer carries its mission good; the step
// before the current one gives the good that arrives, the last offer's at
// step 0.
TEST_F(SnakeTemplateWithMissionTest, TheArrivingGoodIsTheOfferBeforeTheCurrentStep) {
    LoadMission(json::array({Rung(1, "I", 3, 1), Rung(2, "L", 3, 0)}));
    SnakeTemplateWithMission& snake = MakeSnake();
    ASSERT_NE(snake.Mission(), nullptr);
    ASSERT_NE(snake.MetaParams(), nullptr);
    EXPECT_EQ(snake.MetaParams()->LastVisibleOrder, 1);
    EXPECT_EQ(snake.MetaParams()->LastVisibleProgress, 1);
    for (const auto& offer : model->OffersList) {
        ASSERT_NE(offer.ExternalGood(), nullptr);
        EXPECT_EQ(offer.ExternalGood()->TypeCode(), "MI");
    }
    for (const auto& [step, quantity] :
         std::vector<std::pair<int32_t, int64_t>>{{0, 3}, {1, 1}, {2, 2}}) {
        model->CurrentOfferStep = step;
        const QuarloGoodsList goods = snake.GetMissionGoodFromOffer();
        ASSERT_EQ(goods.Goods.size(), 1u) << step;
        EXPECT_EQ(goods.Goods.front()->Quantity, quantity) << step;
    }
}

// A redemption that leaves the visible progress as it was plays no arrival,
// yet checks for completion: the challenge the server completed is claimed.
TEST_F(SnakeTemplateWithMissionTest, ARedemptionWithoutNewProgressStillChecksForCompletion) {
    LoadMission(json::array({Rung(1, "I", 3, 1), Rung(2, "L", 3, 0)}));
    MakeSnake();
    missions.SetClaim(json::array({Coins(100)}));
    Redeem(0, Progress(1, 1, "C"));
    ASSERT_TRUE(PumpUntil([&] { return ClaimShown(); }, 10s));
    EXPECT_FALSE(Shows(panel->progressAnimationGoodContainer)) << "no good arrived";
    EXPECT_EQ(Claims(), 1u);
}

// A redemption that completes a challenge: the good arrives, the challenge is
// claimed once although another completion check runs meanwhile, the claim
// view shows, and once the player closes it the panel moves to the next
// challenge.
TEST_F(SnakeTemplateWithMissionTest, ACompletedChallengeIsClaimedOnceThenThePanelSwaps) {
    LoadMission(json::array({Rung(1, "I", 3, 1), Rung(2, "L", 5, 0)}));
    SnakeTemplateWithMission& snake = MakeSnake();
    missions.SetClaim(json::array({Coins(100)}));
    server.DelayAnswers(FakeMissionsServer::CLAIM, 1500);
    Redeem(0, Progress(1, 3, "C"));
    ASSERT_TRUE(PumpUntil([&] { return Claims() == 1; }, 10s));
    EXPECT_TRUE(Shows(panel->progressAnimationGoodContainer)) << "the offer's good arrived";
    // The check that Initialize starts, here while the claim is under way.
    std::shared_ptr<QuarloChallengeModel> first = snake.Mission()->GetChallengeByIndex(0);
    engine::Forget(snake.CheckForChallengeOrMissionCompletion(first));
    EXPECT_EQ(Logs().CountContaining(
                  "Challenge 1 already being claimed, skipping potential double claim."),
              1u);
    ASSERT_TRUE(PumpUntil([&] { return ClaimShown(); }, 10s));
    EXPECT_EQ(Claims(), 1u);

    claim->CloseClicked();
    ASSERT_TRUE(PumpUntil([&] { return !ClaimShown() && flowsCompleted == 1; }, 10s));
    Settle();
    EXPECT_EQ(snake.MetaParams()->LastVisibleOrder, 2) << "the panel shows challenge 2";
    EXPECT_EQ(panel->_missionProgressText->GetText(), "0/5");
    EXPECT_TRUE(Shows(panel->challengeRewardsContainer));
    EXPECT_FALSE(snake.IsFlowPlaying());
    EXPECT_EQ(Claims(), 1u);
}

// The last challenge claimed finishes the mission: the offers stop carrying
// the mission good and the panel reads "All Challenges Completed" without
// rewards.
TEST_F(SnakeTemplateWithMissionTest, TheLastChallengeFinishesTheMission) {
    LoadMission(json::array({Rung(1, "A", 3, 3), Rung(2, "I", 3, 1)}), 2);
    MakeSnake();
    ASSERT_TRUE(AnyExternalGood());
    missions.SetClaim(json::array({Coins(200)}));
    Redeem(0, Progress(2, 3, "C", "C"));
    ASSERT_TRUE(PumpUntil([&] { return ClaimShown(); }, 10s));
    claim->CloseClicked();
    ASSERT_TRUE(PumpUntil([&] { return flowsCompleted == 1; }, 10s));
    Settle();
    EXPECT_FALSE(AnyExternalGood());
    EXPECT_EQ(panel->_missionProgressText->GetText(), "All Challenges Completed");
    EXPECT_FALSE(panel->challengeRewardsContainer->GameObject().ActiveSelf());
}

// Closed during a redemption flow, the popup has the mission's progress
// pulled once; closed without a flow, none.
TEST_F(SnakeTemplateWithMissionTest, ClosingDuringAFlowPullsTheMissionOnce) {
    LoadMission(json::array({Rung(1, "I", 3, 1), Rung(2, "L", 3, 0)}));
    SnakeTemplateWithMission& idle = MakeSnake();
    const size_t before = Pulls();
    ASSERT_FALSE(idle.IsFlowPlaying());
    engine::Destroy(root.Get());
    PumpUntil([] { return false; }, 500ms);
    EXPECT_EQ(Pulls(), before);

    SnakeTemplateWithMission& playing = MakeSnake();
    missions.SetClaim(json::array({Coins(100)}));
    Redeem(0, Progress(1, 3, "C"));
    const size_t afterRedeem = Pulls();
    ASSERT_TRUE(PumpUntil([&] { return ClaimShown(); }, 10s));
    ASSERT_TRUE(playing.IsFlowPlaying()) << "the claim view waits for the player";
    engine::Destroy(root.Get());
    ASSERT_TRUE(PumpUntil([&] { return Pulls() == afterRedeem + 1; }, 10s));
    PumpUntil([] { return false; }, 500ms);
    EXPECT_EQ(Pulls(), afterRedeem + 1);
    EXPECT_EQ(server.Received(FakeMissionsServer::GET_PROGRESS).back().value("mIs", json::array()),
              json::array({9}));
}

// A claim the peer fails ends the claim flow without the claim view or a
// swap; the challenge can be claimed again later.
TEST_F(SnakeTemplateWithMissionTest, AFailedClaimCanBeClaimedAgainLater) {
    ExpectErrors({"Failed getting claimed goods for mission 9 challenge 1 mission type 20"});
    LoadMission(json::array({Rung(1, "I", 3, 1), Rung(2, "L", 3, 0)}));
    SnakeTemplateWithMission& snake = MakeSnake();
    missions.Refuse(FakeMissionsServer::CLAIM, 3);
    Redeem(0, Progress(1, 3, "C"));
    ASSERT_TRUE(PumpUntil([&] { return TopMessage() != nullptr; }, 10s));
    Settle();
    ASSERT_NE(TopMessage()->closeButton.Get(), nullptr);
    finger.Click(*TopMessage()->closeButton);
    ASSERT_TRUE(PumpUntil([&] { return flowsCompleted == 1; }, 10s));
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(Claims(), 1u);
    EXPECT_NE(panel->_missionProgressText->GetText(), "0/3") << "no swap to challenge 2";

    missions.SetClaim(json::array({Coins(100)}));
    engine::Forget(
        snake.CheckForChallengeOrMissionCompletion(snake.Mission()->GetChallengeByIndex(0)));
    ASSERT_TRUE(PumpUntil([&] { return ClaimShown(); }, 10s));
    EXPECT_EQ(Claims(), 2u);
}

}  // namespace
