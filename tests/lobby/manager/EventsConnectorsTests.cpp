// The relays between the battle pass, the missions and the crafting village
// in the running app: the whole start-up against the loopback game server
// (as gondel-peer answers it) starts them; the sources are the real
// controllers and the Lobby's village portal, and the pulls and refreshes are
// counted at the server.
#include <chrono>
#include <string>
#include <vector>

#include "app/AppStartupFixture.h"
#include "battlepass/model/BattlePassModel.h"
#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/LobbyManagerFixture.h"
#include "lobby/manager/MissionsEventsConnector.h"
#include "lobby/model/QuarloBonusController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/goods/QuarloGoodsController.h"
#include "ui/QuarloBitEventsConnector.h"

namespace {

using namespace std::chrono_literals;
using json = engine::Json;

// A mission of the login's "msns" whose challenges count these kinds.
json Mission(const char* id, int32_t type, const std::vector<int32_t>& kinds) {
    json challenges = json::array();
    int32_t order = 1;
    for (int32_t kind : kinds) {
        challenges.push_back({{"cSs", order == 1 ? "I" : "L"},
                              {"thd", json::array({5})},
                              {"oId", order},
                              {"bet", 0},
                              {"bOr", "M"},
                              {"tId", kind},
                              {"uCPs", 0},
                              {"gLt", json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 100}}})}});
        ++order;
    }
    return {{"mId", id}, {"eDIl", 3 * 24 * 3600},       {"mTe", type}, {"mSs", "I"},
            {"cCId", 1}, {"chs", std::move(challenges)}};
}

class EventsConnectorsTest : public AppStartupFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        if (!engine::SceneManager::IsRegistered("Elsewhere"))
            engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    }
    // Boots into the Lobby with these login missions, then goes to a scene
    // of the test's own with a portal of the test's own, so that the visits
    // drive nothing but the relay.
    void BootWith(const json& loginMissions) {
        missions.SetLoginMissions(loginMissions);
        missions.SetMissions(loginMissions);
        Boot();
        ASSERT_TRUE(ReachLobby());
        ASSERT_NE(engine::SceneManager::LoadScene("Elsewhere"), nullptr);
        StepFrames(3);
        ASSERT_EQ(CraftingUIPortalSlot::Instance(), nullptr);
        pullsBefore = Pulls().size();
    }
    TestCraftingPortal& AddPortal(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<TestCraftingPortal>();
    }
    // The mission ids of every progress pull since BootWith.
    std::vector<std::vector<int64_t>> Pulls() const {
        std::vector<std::vector<int64_t>> pulls;
        for (const auto& body : server.Received(FakeMissionsServer::GET_PROGRESS))
            pulls.push_back(body.value("mIs", std::vector<int64_t>{}));
        return pulls;
    }
    std::vector<std::vector<int64_t>> NewPulls() {
        // The pulls go out over HTTP: let them arrive.
        StepFor(500ms);
        PumpUntil([] { return false; }, 300ms);
        std::vector<std::vector<int64_t>> pulls = Pulls();
        pulls.erase(pulls.begin(), pulls.begin() + static_cast<std::ptrdiff_t>(pullsBefore));
        pullsBefore += pulls.size();
        return pulls;
    }
    size_t PassRefreshes() const {
        return server.Received(FakeBattlePassServer::GET_PROGRESS, FakeBattlePassServer::PREFIX)
            .size();
    }
    // A village visit through the portal's own events.
    static void Visit(ICraftingUIPortal& portal, int structuresBuilt) {
        portal.OnBeginEnterAnimation().Invoke();
        for (int i = 0; i < structuresBuilt; ++i)
            QuarloCraftingController::Instance()->OnStructureBuilt.Invoke(nullptr);
        portal.OnBeginLeaveAnimation().Invoke();
    }

    size_t pullsBefore = 0;
};

const json kMissions = json::array({
    Mission("8001", 1, {66, 69}),
    Mission("8002", 12, {70, 72, 1}),
    // Not a number: never pulled.
    Mission("abc", 13, {66, 69, 72}),
    Mission("8003", 14, {1, 67, 68, 75}),
});

// Crowns refresh the pass once per list that holds any; a second start of
// the connector starts no second relay.
TEST_F(EventsConnectorsTest, ACrownListRefreshesThePassOnce) {
    BootWith(kMissions);
    ASSERT_TRUE(QuarloBitEventsConnector::IsInitialized());
    QuarloBitEventsConnector::Initialize();
    ASSERT_TRUE(PumpUntil([&] { return PassRefreshes() > 0; }, 10s));
    PumpUntil([] { return false; }, 300ms);
    const size_t before = PassRefreshes();
    std::vector<size_t> added;
    auto onAdded = BattlePassModel::Instance().OnGoodsAdded.AddScoped(
        [&](const QuarloGoodsList& goods) { added.push_back(goods.Goods.size()); });

    const QuarloGoodsList crowns = QuarloGoodsJsonParser::ParseGoodsList(
        json::array({{{"gTe", "PP"}, {"id", 0}, {"quy", 3}},
                     {{"gTe", "C"}, {"id", 1}, {"quy", 10}},
                     {{"gTe", "PP"}, {"id", 0}, {"quy", 2}}}));
    QO::C().Goods().AddGoods(&crowns);
    ASSERT_TRUE(PumpUntil([&] { return !added.empty(); }, 10s));
    PumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(PassRefreshes(), before + 1);
    EXPECT_EQ(added, std::vector<size_t>{crowns.Goods.size()});

    const QuarloGoodsList coins = QuarloGoodsJsonParser::ParseGoodsList(
        json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 10}}}));
    QO::C().Goods().AddGoods(&coins);
    QO::C().Goods().AddGoods(nullptr);
    PumpUntil([] { return false; }, 500ms);
    EXPECT_EQ(PassRefreshes(), before + 1);
    EXPECT_EQ(added.size(), 1u);
}

// Each source pulls the missions that count it, each numeric id once, in
// the missions' order.
TEST_F(EventsConnectorsTest, EachSourcePullsTheMissionsThatCountIt) {
    BootWith(kMissions);
    using Ids = std::vector<std::vector<int64_t>>;

    QO::C().Bonus().OnVideoBonusClaimed.Invoke();
    EXPECT_EQ(NewPulls(), (Ids{{8001}}));

    const json reply = json::object();
    QO::C().Goods().OnExchangeCompleted.Invoke(nullptr);
    EXPECT_EQ(NewPulls(), Ids{});
    QO::C().Goods().OnExchangeCompleted.Invoke(&reply);
    EXPECT_EQ(NewPulls(), (Ids{{8003}}));

    QuarloCraftingController::Instance()->OnTierCompleted.Invoke();
    EXPECT_EQ(NewPulls(), (Ids{{8003}}));

    const QuarloGoodsList items = QuarloGoodsJsonParser::ParseGoodsList(
        json::array({{{"gTe", "MI"}, {"id", 4}, {"quy", 1}}}));
    QO::C().Goods().AddGoods(&items);
    EXPECT_EQ(NewPulls(), (Ids{{8002, 8003}}));
    const QuarloGoodsList coins = QuarloGoodsJsonParser::ParseGoodsList(
        json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 10}}}));
    QO::C().Goods().AddGoods(&coins);
    EXPECT_EQ(NewPulls(), Ids{});

    EXPECT_EQ(MissionsEventsConnector::GetMissionIdsWithRelevantChallenges(
                  ChallengeTypes::BuildingXTimes, {ChallengeTypes::CompleteXBuildings}),
              (std::vector<int64_t>{8001, 8002}));
}

// Without a mission counting videos, a claimed video asks nothing.
TEST_F(EventsConnectorsTest, AVideoWithoutAVideoMissionPullsNothing) {
    BootWith(json::array({Mission("8002", 12, {70, 72, 1})}));
    QO::C().Bonus().OnVideoBonusClaimed.Invoke();
    EXPECT_TRUE(NewPulls().empty());
}

// Structures built during a visit pull once when the player leaves; a visit
// without building pulls nothing.
TEST_F(EventsConnectorsTest, LeavingTheVillagePullsOnceWhenSomethingWasBuilt) {
    BootWith(kMissions);
    using Ids = std::vector<std::vector<int64_t>>;
    TestCraftingPortal& portal = AddPortal("Portal");
    StepFrames(2);

    Visit(portal, 2);
    EXPECT_EQ(NewPulls(), (Ids{{8001, 8002}}));
    Visit(portal, 0);
    EXPECT_EQ(NewPulls(), Ids{});
    // A structure built outside a visit is forgotten on entering.
    QuarloCraftingController::Instance()->OnStructureBuilt.Invoke(nullptr);
    Visit(portal, 0);
    EXPECT_EQ(NewPulls(), Ids{});
}

// The portal keeps one pair of handlers however many scenes were loaded
// while it lived.
TEST_F(EventsConnectorsTest, APortalThatLivesThroughSceneLoadsPullsOnce) {
    BootWith(kMissions);
    engine::GameObject& holder = *engine::GameObject::Create("KeptPortal");
    engine::SceneManager::DontDestroyOnLoad(&holder);
    TestCraftingPortal& portal = holder.AddComponent<TestCraftingPortal>();
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(engine::SceneManager::LoadScene("Elsewhere"), nullptr);
        StepFrames(2);
    }
    ASSERT_EQ(CraftingUIPortalSlot::Instance(), &portal);
    Visit(portal, 1);
    EXPECT_EQ(NewPulls(), (std::vector<std::vector<int64_t>>{{8001, 8002}}));
    engine::Destroy(&holder);
}

// The portal is looked for 10 s of real time after each scene load: a load
// during the wait starts the 10 s again; once they pass, a portal that comes
// later is not followed.
TEST_F(EventsConnectorsTest, ASceneLoadRestartsTheTenSecondPortalWait) {
    BootWith(kMissions);
    StepFor(6s);
    ASSERT_NE(engine::SceneManager::LoadScene("Elsewhere"), nullptr);
    StepFor(6s);

    TestCraftingPortal& portal = AddPortal("LatePortal");
    StepFrames(2);
    Visit(portal, 1);
    EXPECT_EQ(NewPulls().size(), 1u);

    // Past the 10 s of the last load: nobody looks any more.
    engine::Destroy(&portal.GameObject());
    ASSERT_NE(engine::SceneManager::LoadScene("Elsewhere"), nullptr);
    StepFor(11s);
    TestCraftingPortal& tooLate = AddPortal("TooLatePortal");
    StepFrames(2);
    Visit(tooLate, 1);
    EXPECT_TRUE(NewPulls().empty());
}

}  // namespace
