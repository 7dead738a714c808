// The return to the Lobby in the whole app, against the loopback peers: a
// second Lobby after the first (the state ReturnToLobby) plays the game's
// return flow at its entry animation. The goods won fly as the game's
// comets from the Lobby's start point into the top bar's counters, screen by
// screen with the plan's offsets and sounds, and the counters roll from the
// balance stored last to the server's; with nothing won the balances are
// refreshed. Then the missions' lobby flow gets the goods, which are
// cleared, the unlockable features' flow runs, and the in-app-message event
// "11" fires when the document holds decisions for it, after the unlock
// popup has closed when a feature was just unlocked. The blocker covers the
// lobby only while an unlock or event "11" is due, and goes however the
// flow ends. A second entry animation in the same Lobby plays nothing.
#include "AppStartupFixture.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/RectTransform.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Waits.h"
#include "gondel/lobby/GondelLobbyManager.h"
#include "gondel/lobby/comets/GondelCometView.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodGem.h"
#include "lobby/manager/LobbyAnimationController.h"
#include "lobby/model/UserEndGameData.h"
#include "messaging/IMSDecision.h"
#include "messaging/QuarloIMSModel.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/locator/QO.h"
#include "ui/PopupView.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* USER = "1000001";
constexpr int64_t SERVER_COINS = 10000;

// A decision the test's own handler answers at once.
constexpr int32_t ANSWERED_DECISION = 900;

// The in-app-message document with one decision for event "11".
engine::Json ImsWithBackToLobbyDecision() {
    return {{"evs",
             {{"11",
               {{"des", engine::Json::array({{{"id", ANSWERED_DECISION},
                                              {"wet", 0},
                                              {"iZs", engine::Json::array()}}})}}}}}};
}

// A view of the unlockable features' flow that takes half a second, noting
// whether the blocker covered the lobby when it began; it may fail.
struct SlowUnlockView {
    engine::Task<void> Play() {
        ++started;
        blockerAtStart = blockerShown();
        co_await engine::Delay(engine::Milliseconds(500));
        ++ended;
        if (fail)
            throw std::runtime_error("the unlock view failed");
    }
    std::function<bool()> blockerShown;
    bool fail = false;
    int started = 0;
    int ended = 0;
    bool blockerAtStart = false;
};

std::string Digits(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

class LobbyReturnFlowTest : public AppStartupFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        // Missions and the battle pass at level 1; the game's "Crown" at
        // level 1 too and "Lucky" at level 5.
        server.EditLogin([](engine::Json& login) {
            login["jFs"] = engine::Json::array(
                {{{"mLl", 1}, {"cDd", 1}, {"fIs", engine::Json::array({1, 2})}},
                 {{"mLl", 1}, {"cDd", 1}, {"fIs", engine::Json::array({100})}},
                 {{"mLl", 5}, {"cDd", 1}, {"fIs", engine::Json::array({101})}}});
        });
    }

    static GondelLobbyManager* Manager() {
        const engine::Scene* active = engine::SceneManager::ActiveScene();
        if (active == nullptr || active->Name() != "Lobby")
            return nullptr;
        const auto found = engine::FindObjectsOfType<GondelLobbyManager>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    static bool LobbyShown() {
        LobbyAnimationController* animation = LobbyAnimationController::Instance();
        return animation != nullptr && animation->LobbyShown();
    }
    static bool BlockerShown() {
        GondelLobbyManager* manager = Manager();
        return manager != nullptr && manager->raycastBlocker &&
               manager->raycastBlocker->ActiveSelf();
    }
    static engine::Transform* CometStart() {
        GondelLobbyManager* manager = Manager();
        return manager != nullptr ? manager->_cometStartPos.Get() : nullptr;
    }

    // The first Lobby, its entry played.
    void BootToLobby() {
        Boot();
        ASSERT_TRUE(ReachLobby());
        ASSERT_TRUE(PumpForGameTime([] { return LobbyShown(); }, 40s));
        StepFor(engine::Seconds(2));
        HookMissionsFlow();
    }
    // The missions' lobby flow records the goods it is given.
    void HookMissionsFlow() {
        QuarloMissionController* missions = QuarloMissionController::Instance();
        ASSERT_NE(missions, nullptr);
        missionsFlow =
            std::make_shared<const std::function<engine::Task<void>(const QuarloGoodsList&)>>(
                [this](const QuarloGoodsList& rewards) {
                    std::vector<std::string> shown;
                    for (const auto& good : rewards.Goods)
                        shown.push_back(std::string(good->TypeCode()) +
                                        std::to_string(good->Quantity));
                    missionRewards.push_back(shown);
                    return engine::CompletedTask();
                });
        missions->AddFlowViewTask(missionsFlow);
    }
    void TearDown() override {
        if (UnlockableFeaturesController* features = UnlockableFeaturesController::Existing())
            features->RemoveFlowViewTask(UnlockableFeatureViewTask(&slow, &SlowUnlockView::Play));
        if (QuarloMissionController* missions = QuarloMissionController::Instance();
            missions != nullptr && missionsFlow)
            missions->RemoveFlowViewTask(missionsFlow);
        AppStartupFixture::TearDown();
    }
    // Loads a second Lobby and pumps until its flow has handed the goods to
    // the missions, noting whether the blocker showed meanwhile and every
    // comet that started (its code and offset from the start point).
    void ReturnToLobby() {
        ASSERT_NE(engine::SceneManager::LoadScene("Lobby"), nullptr);
        ASSERT_TRUE(ReachLobby());
        ASSERT_TRUE(PumpForGameTime(
            [this] {
                Watch();
                return !missionRewards.empty();
            },
            80s));
    }
    // What one frame shows of the flow.
    void Watch() {
        blockerShown = blockerShown || BlockerShown();
        engine::Transform* start = CometStart();
        if (start == nullptr)
            return;
        for (engine::Transform* child : start->Children()) {
            auto* comet = child->GameObject().GetComponent<GondelCometView>();
            if (comet == nullptr || comet->cometGoodModel == nullptr)
                continue;
            const engine::Ref<GondelCometView> ref(comet);
            if (std::find(seen.begin(), seen.end(), ref) != seen.end())
                continue;
            seen.push_back(ref);
            const engine::Vector2 at =
                child->GameObject().RectTransformOrNull()->AnchoredPosition();
            comets.push_back(std::string(comet->cometGoodModel->TypeCode()) + "@" +
                             std::to_string(static_cast<int>(at.x)) + "," +
                             std::to_string(static_cast<int>(at.y)));
        }
    }
    void WatchFor(engine::Duration total) {
        const engine::Duration step = engine::Milliseconds(16);
        for (engine::Duration passed{0}; passed < total; passed += step) {
            Step(step);
            Watch();
        }
    }
    int Played(const std::string& clip) const {
        const auto clips = audio->PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    static void StoreLastSeen(const std::string& code, int64_t balance) {
        engine::Prefs::Store().SetString(std::string("Currency") + code + USER,
                                         std::to_string(balance));
    }
    static std::string LastSeen(const std::string& code) {
        return engine::Prefs::Store().GetString(std::string("Currency") + code + USER, "");
    }
    // Event "11" gets a decision, from now on.
    void AddBackToLobbyDecision() {
        QuarloIMSController* ims = QuarloIMSController::Instance();
        ASSERT_NE(ims, nullptr);
        ims->AddDecisionHandler(ANSWERED_DECISION,
                                [](const std::shared_ptr<IMSDecision>&,
                                   QuarloIMSController::DecisionCallback done) { done(); });
        QO::M().IMS().ParseIMSData(ImsWithBackToLobbyDecision());
        ASSERT_TRUE(GondelLobbyManager::CheckEvent("11"));
    }
    // The slow view in the unlockable features' flow until the test ends.
    SlowUnlockView& AddSlowView(bool fail = false) {
        slow.blockerShown = [] { return BlockerShown(); };
        slow.fail = fail;
        UnlockableFeaturesController::Instance().AddFlowViewTask(
            UnlockableFeatureViewTask(&slow, &SlowUnlockView::Play));
        return slow;
    }
    int ImsEvents(const std::string& id) const {
        return static_cast<int>(std::count(imsEvents.begin(), imsEvents.end(), id));
    }

    std::shared_ptr<const std::function<engine::Task<void>(const QuarloGoodsList&)>> missionsFlow;
    std::vector<std::vector<std::string>> missionRewards;
    std::vector<engine::Ref<GondelCometView>> seen;
    std::vector<std::string> comets;
    bool blockerShown = false;
    SlowUnlockView slow;
};

// Nothing won, no decision for "11": no blocker and no comet, the counters
// but energy's roll from the stored balance to the server's, the missions
// get an empty list, and no event fires.
TEST_F(LobbyReturnFlowTest, NothingWonRefreshesTheBalancesAndFiresNothing) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    StoreLastSeen("C", 9000);
    const SlowUnlockView& unlocks = AddSlowView();
    ASSERT_NO_FATAL_FAILURE(ReturnToLobby());
    WatchFor(engine::Seconds(3));

    EXPECT_EQ(missionRewards, std::vector<std::vector<std::string>>{{}});
    EXPECT_EQ(unlocks.ended, 1) << "the unlock flow ran";
    EXPECT_FALSE(blockerShown || unlocks.blockerAtStart);
    EXPECT_TRUE(comets.empty()) << testing::PrintToString(comets);
    EXPECT_EQ(Digits(TopBar("Coins")), std::to_string(SERVER_COINS)) << "rolled up";
    EXPECT_EQ(LastSeen("C"), std::to_string(SERVER_COINS));
    EXPECT_EQ(ImsEvents("11"), 0);
    ASSERT_NE(UserEndGameData::AwardedGoodsList(), nullptr);
    EXPECT_TRUE(UserEndGameData::AwardedGoodsList()->Goods.empty());
}

// Two coins goods and gems won, on a screen with two offsets for three
// goods: the coins comets start at those offsets in the list's order, the
// gems one at the start point itself; each coins comet plays its sound and
// the balance sound, the gems one its sound only. The coins counter shows
// the stored balance until the first coin lands, then rolls to the
// server's. The missions get the goods, the list is emptied, and a second
// entry animation plays nothing again.
TEST_F(LobbyReturnFlowTest, WonGoodsFlyIntoTheirCountersScreenByScreen) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    StoreLastSeen("C", 9250);
    QuarloGoodsList won;
    won.AddGood(GoodCoins(500, 1));
    won.AddGood(GoodGem(5, 0));
    won.AddGood(GoodCoins(250, 2));
    UserEndGameData::AccumulateAwardedGoods(won);
    ASSERT_NE(engine::SceneManager::LoadScene("Lobby"), nullptr);
    ASSERT_TRUE(ReachLobby());
    // The plan is read once the comets' delay has passed.
    GondelLobbyManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    CometScreen& screen = manager->_gondelCometGoodsConfigMap.cometScreensMap.at(0);
    InstantiationOffset two;
    two._instantiationOffsets = {{-200, 0}, {200, 40}};
    screen._cometInstantiationOffsets[3] = two;
    audio->Clear();
    EXPECT_EQ(Digits(TopBar("Coins")), "9250") << "the stored balance first";

    ASSERT_TRUE(PumpForGameTime(
        [this] {
            Watch();
            return !missionRewards.empty();
        },
        120s));
    EXPECT_EQ(comets, (std::vector<std::string>{"C@-200,0", "C@200,40", "G@0,0"}));
    EXPECT_EQ(Played("LobbyCoinsComet"), 2);
    EXPECT_EQ(Played("Coins_Into_Currency_Single_Lobby"), 2);
    EXPECT_EQ(Played("LobbyGemsComet"), 1);
    EXPECT_EQ(missionRewards, (std::vector<std::vector<std::string>>{{"C500", "G5", "C250"}}));
    EXPECT_FALSE(blockerShown) << "nothing to unlock, no decision";
    WatchFor(engine::Seconds(4));
    EXPECT_EQ(Digits(TopBar("Coins")), std::to_string(SERVER_COINS));
    EXPECT_TRUE(UserEndGameData::AwardedGoodsList()->Goods.empty());

    // Again, in the same Lobby: nothing runs.
    UserEndGameData::AccumulateAwardedGoods(won);
    LobbyAnimationController::Instance()->OnExit(nullptr);
    StepFor(engine::Seconds(1));
    LobbyAnimationController::Instance()->OnEntry();
    WatchFor(engine::Seconds(4));
    EXPECT_EQ(comets.size(), 3u);
    EXPECT_EQ(missionRewards.size(), 1u);
    EXPECT_EQ(UserEndGameData::AwardedGoodsList()->Goods.size(), 3u);
    UserEndGameData::ClearAwardedGoods();
}

// A decision for "11" without an unlock: the blocker covers the flow and
// goes, and "11" fires once, right after the unlock flow.
TEST_F(LobbyReturnFlowTest, EventElevenFiresAfterTheUnlockFlow) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(AddBackToLobbyDecision());
    const SlowUnlockView& unlocks = AddSlowView();
    ASSERT_NO_FATAL_FAILURE(ReturnToLobby());
    ASSERT_TRUE(PumpForGameTime([&] { return unlocks.started == 1; }, 40s));
    EXPECT_TRUE(unlocks.blockerAtStart);
    EXPECT_EQ(ImsEvents("11"), 0) << "not before the unlock flow has ended";
    ASSERT_TRUE(PumpForGameTime([this] { return ImsEvents("11") > 0; }, 40s));
    EXPECT_EQ(unlocks.ended, 1);
    WatchFor(engine::Seconds(2));
    EXPECT_EQ(ImsEvents("11"), 1);
    EXPECT_FALSE(BlockerShown());
}

// A feature the journey counted towards is unlocked now: "11" waits until
// the unlock popup has closed.
TEST_F(LobbyReturnFlowTest, EventElevenWaitsForTheUnlockPopup) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(AddBackToLobbyDecision());
    // The lobby button last counted towards "Crown", which level 1 unlocks.
    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    features.SaveLastVisibleUnlockableFeatureState(0, 1, features.GetFeatureData("Crown"));
    const int before = ImsEvents("11");
    ASSERT_NO_FATAL_FAILURE(ReturnToLobby());
    PopupView* unlock = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            unlock = QueuedPopup<PopupView>();
            return unlock != nullptr;
        },
        60s))
        << "the unlock popup";
    WatchFor(engine::Seconds(2));
    EXPECT_TRUE(blockerShown);
    EXPECT_EQ(ImsEvents("11"), before) << "not while the unlock popup shows";
    unlock->CloseButtonPressed();
    ASSERT_TRUE(PumpForGameTime([this, before] { return ImsEvents("11") > before; }, 40s));
    EXPECT_FALSE(BlockerShown());
}

// A failing unlock flow ends the return, and the blocker goes all the same.
TEST_F(LobbyReturnFlowTest, AFailureInTheFlowStillHidesTheBlocker) {
    ExpectErrors({"GondelLobbyManager.BackToLobbyTask: the unlock view failed"});
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(AddBackToLobbyDecision());
    const SlowUnlockView& unlocks = AddSlowView(true);
    ASSERT_NO_FATAL_FAILURE(ReturnToLobby());
    ASSERT_TRUE(PumpForGameTime([&] { return unlocks.ended == 1; }, 40s));
    EXPECT_TRUE(unlocks.blockerAtStart);
    WatchFor(engine::Seconds(2));
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(ImsEvents("11"), 0) << "the flow ended before the event";
}

}  // namespace
