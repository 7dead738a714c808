// The game's persistent root against the fake game server on loopback: the
// statistics and unique-level requests after a login and after a second
// root wakes, the lazily made pre-game controller (remote minimum level, the
// "L999" banner switch, its own host), the economy experiment, the goods won
// in a match, the battle-pass record, the flag of a socket-driven return and
// the boosters handed to the find-game request and the pre-game momentum
// model handed to the match's momentum flow.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlepass/model/BattlePassModel.h"
#include "cardgame/matchmaking/MatchmakingStep.h"
#include "cardgame/services/CoreManager.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/storage/Prefs.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/flow/match/UniqueLevelFixture.h"
#include "gondel/lobby/pregame/PreGameBoosterModel.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/lobby/root/GondelUserController.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoins.h"
#include "lobby/model/UserEndGameData.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

using json = engine::Json;

namespace {

constexpr const char* kStats = "getPlayerStats";
constexpr const char* kPreGame = PreGameController::GET_PREGAME_DATA;
constexpr const char* kPreGamePrefix = "game/pregamepopup";

// Two fake servers run side by side: the base fixture's `server` and `gameServer`, which sits
// behind `gamePeer`. The config sends only the pre-game host to the second, so a test can tell by
// which server recorded a request where it was sent. Tests that go through several cases call
// Reset() at the top of each, then log in and make a new root.
class GondelRootTest : public UniqueLevelFixture {
protected:
    void SetUp() override {
        // The peer must be listening before the base set-up, since ConfigureMore() writes its base
        // URL into the config.
        ASSERT_NE(gamePeer.Listen(), 0);
        gameServer.SetSigningKey(kSigningKey);
        UniqueLevelFixture::SetUp();
        engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
        // Awarded goods are kept statically, beyond the life of a root or a test. Totals such as
        // the 50 coins expected after a first award hold only if the store starts empty.
        UserEndGameData::ClearAwardedGoods();
    }
    // The game host stops last, so it is still there while the base fixture shuts down what may be
    // talking to it.
    void TearDown() override {
        UniqueLevelFixture::TearDown();
        gamePeer.Stop();
    }
    // The pre-game popup's host is a server of its own, so that its
    // requests show where they went; the remote settings come from the cloud
    // service of the fake device.
    void ConfigureMore(QuarloConfig& config) override {
        // The servers are taken by reference, so the config itself is changed; hosts with another
        // name keep the address the base fixture gave them.
        for (ServerDetails& host : config.envs.envsList[0].servers)
            if (host.name == GondelManager::PREGAME_HOST_NAME)
                host.host = gamePeer.BaseUrl();
        config.remote.sharedAssetsRemoteConfigProviderConfig = "CLOUD";
    }

    // Signed in before or after the first root wakes; then a second root.
    void WakeAndRepeat(bool signedInFirst);

    // Between cases: the root of the last one gone, the log emptied.
    void Reset() {
        // There may be no root, as in the first case or when the previous one destroyed its own,
        // hence the check.
        if (GondelManager* root = GondelManager::Instance())
            DestroyRoot(root);
        Logs().Clear();
    }
    // Destroys the whole object, not just the component, and steps a frame so that the destruction
    // has taken effect on return. The checks of the hooks "without a root" rely on that. The
    // pointer passed in must not be used afterwards.
    void DestroyRoot(GondelManager* root) {
        engine::Destroy(&root->GameObject());
        StepFrames(1);
    }
    // A list without a coins entry counts as 0, so callers need not tell it from an entry of zero
    // coins.
    static int64_t CoinsIn(const QuarloGoodsList& goods) {
        const GoodCoins* coins = goods.GetGood<GoodCoins>();
        return coins != nullptr ? coins->Quantity : 0;
    }

    // The object owns the component, so the returned pointer is good only until that object is
    // destroyed. A root made while another is alive does not survive, and its pointer belongs in a
    // Ref.
    GondelManager* MakeRoot(const char* name = "GondelRoot") {
        return &engine::GameObject::Create(name)->AddComponent<GondelManager>();
    }
    // Signs in at this level with these experiments ("ab").
    void LogInAt(int32_t level, json ab = json::array()) {
        // The login reply is edited before the login that reads it. The experiments are written
        // even when empty, so those of an earlier login in the same test do not carry over.
        server.EditLogin([&](json& login) {
            login["plr"]["lel"] = level;
            login["ab"] = ab;
        });
        LogIn();
    }
    // The statistics can be asked for under two paths, so both are added up.
    size_t StatsRequests() const {
        return server.Received(kStats).size() + server.Received(kStats, "game/playerstats").size();
    }
    // Adds up both servers, so the count does not depend on which host a unique-level request is
    // sent to.
    size_t LevelRequests() const {
        return server.Received(kCommand, kPrefix).size() +
               gameServer.Received(kCommand, kPrefix).size();
    }
    // Without a value the key is left out altogether, which makes the controller fall back to its
    // default minimum; a 0 would be a minimum of its own.
    static void SetMinLevel(FakeDevice& device, std::optional<int> minLevel) {
        json values = json::object();
        if (minLevel)
            values[GondelManager::PREGAME_REMOTE_CONFIG_MIN_LEVEL_KEY] = *minLevel;
        device.SetRemoteValues(FakeDevice::Remote::Cloud, values);
    }
    static void AddBanner(const std::string& location) {
        IMSInteractionZone::Fields fields;
        fields.id = "banner-" + location;
        fields.location = location;
        fields.isBanner = true;
        QO::M().IMS().AddBannerByLocation(std::make_shared<IMSInteractionZone>(fields));
    }

    // The order of these two matters: the game server is built on the peer, so the peer is
    // declared first and destroyed last.
    TestHttpPeer gamePeer;
    FakeGameServer gameServer{gamePeer};
};

}  // namespace

// One world per case: the platform fetches the statistics once a session.
void GondelRootTest::WakeAndRepeat(bool signedInFirst) {
    // The counts are taken before either the login or the root, so that the checks below measure
    // only what these two set off, whichever comes first.
    const size_t statsBefore = StatsRequests();
    const size_t levelsBefore = LevelRequests();
    if (signedInFirst)
        LogIn();
    GondelManager* root = MakeRoot();
    if (!signedInFirst)
        LogIn();
    // Equality, not "at least": whichever of login and root comes first, the pair must lead to one
    // statistics request and one unique-level request.
    ASSERT_TRUE(
        PumpUntil([&] { return StatsRequests() == statsBefore + 1; }, std::chrono::seconds(5)));
    ASSERT_TRUE(
        PumpUntil([&] { return LevelRequests() == levelsBefore + 1; }, std::chrono::seconds(5)));
    EXPECT_TRUE(Logged("Sending request to get user stats post login"));

    // The framework's reads and the game's reach one object and its
    // Gondel controllers.
    EXPECT_EQ(CoreManager::Instance(), root);
    EXPECT_EQ(GondelManager::Instance(), root);
    // The framework's general field must hold the game's own kind of table controller, which only
    // the cast can show.
    EXPECT_NE(dynamic_cast<GondelTableController*>(root->CoreTableController.get()), nullptr);
    ASSERT_NE(root->GondelUserController(), nullptr);
    ASSERT_NE(root->GondelUserController()->GondelUser, nullptr);
    EXPECT_EQ(root->GondelUserController()->GondelUser->NeverPlayed(),
              QO::M().User()->NeverPlayed());

    // The model has to exist before the second root wakes, because the "Skipped updating" line
    // awaited further down is about a table that already has its model.
    ASSERT_TRUE(PumpUntil([&] { return Model() != nullptr; }, std::chrono::seconds(5)));

    // Emptied so that the single statistics line counted below can only come from the second root.
    Logs().Clear();
    // A Ref turns false once its object is destroyed, so it can be tested after the frames below,
    // when a plain pointer would dangle.
    const engine::Ref<GondelManager> second(MakeRoot("SecondRoot"));
    StepFrames(2);
    EXPECT_FALSE(second) << "the newcomer is destroyed";
    EXPECT_EQ(GondelManager::Instance(), root);
    // Both steps run again: the statistics are asked for (the platform
    // answers from the ones it fetched this session) and the unique
    // levels are set up anew, keeping the model of the same table.
    EXPECT_EQ(LinesWith("Sending request to get user stats post login").size(), 1u);
    EXPECT_TRUE(PumpUntil([&] { return Logged("UniqueLevelController - Skipped updating"); },
                          std::chrono::seconds(5)));
    // The root's login work ran once: a later login does not run it.
    Logs().Clear();
    LogIn();
    StepFrames(5);
    EXPECT_FALSE(Logged("Sending request to get user stats post login"));
}

// With the root first, nobody is signed in when it wakes, so the refresh has to wait for the login
// that follows.
TEST_F(GondelRootTest, RootSetUpBeforeTheLoginRefreshesAfterItAndOnce) {
    WakeAndRepeat(false);
}

TEST_F(GondelRootTest, RootSetUpWhileSignedInRefreshesAtOnce) {
    WakeAndRepeat(true);
}

// Both statistics paths answer with a 500, so no path is left on which the request could succeed.
// The unique-level request must still go out, and just once: its set-up follows the statistics
// step but does not depend on its result.
TEST_F(GondelRootTest, AFailingStatisticsRequestStillSetsUpTheUniqueLevels) {
    ExpectErrors({"getPlayerStats"});
    peer.On("POST", FakeGameServer::PathOf(kStats),
            [](const TestHttpPeer::Request&) { return TestHttpPeer::Json(500, json::object()); });
    peer.On("POST", FakeGameServer::PathOf(kStats, "game/playerstats"),
            [](const TestHttpPeer::Request&) { return TestHttpPeer::Json(500, json::object()); });
    LogIn();
    MakeRoot();
    EXPECT_TRUE(PumpUntil([&] { return LevelRequests() == 1; }, std::chrono::seconds(20)));
}

// The minimum is inclusive: by default level 2 is refused and level 3 accepted, and with a remote
// minimum of 5 the same holds for 4 and 5. In the banner case level 9 is well above the minimum,
// so only the banner can cause the refusal. Reset() does not take banners away, so a case added
// after that one may still see it.
TEST_F(GondelRootTest, PreGameControllerFollowsLevelAndBannerUntilMade) {
    struct Case {
        const char* name;
        std::optional<int> minLevel;
        int32_t level;
        bool banner;
        bool made;
    };
    const std::vector<Case> cases = {
        {"level 2, default minimum", std::nullopt, 2, false, false},
        {"level 3, default minimum", std::nullopt, 3, false, true},
        {"level 4, minimum 5", 5, 4, false, false},
        {"level 5, minimum 5", 5, 5, false, true},
        {"banner L999", std::nullopt, 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SetMinLevel(device, c.minLevel);
        LogInAt(c.level);
        if (c.banner)
            AddBanner(GondelManager::PREGAME_POPUP_BANNER_FLAG);
        GondelManager* root = MakeRoot();
        EXPECT_EQ(root->PreGameController() != nullptr, c.made);
        if (!c.made) {
            EXPECT_TRUE(
                Logged("GondelManager - failed a new PreGameController instance UserLevel-" +
                       std::to_string(c.level)));
        }
        DestroyRoot(root);
    }
}

// A refusal is not remembered, while a controller once made is. Level 2 gives none, and raising
// the level to 3 on the same root makes one at the next read.
TEST_F(GondelRootTest, PreGameControllerIsKeptOnceMadeAndARefusalIsNot) {
    LogInAt(2);
    GondelManager* root = MakeRoot();
    EXPECT_EQ(root->PreGameController(), nullptr);
    QO::M().User()->SetLevel(3, 0, 0, false);
    PreGameController* made = root->PreGameController();
    ASSERT_NE(made, nullptr) << "the level-up is seen at the next read";
    EXPECT_TRUE(Logged("GondelManager - Creating a new PreGameController instance"));
    // Both conditions now speak against a controller, the banner being set and level 1 lying below
    // the minimum. The pointer must still be the same, as they are no longer consulted once it
    // exists.
    AddBanner(GondelManager::PREGAME_POPUP_BANNER_FLAG);
    QO::M().User()->SetLevel(1, 0, 0, false);
    EXPECT_EQ(root->PreGameController(), made);

    // Its requests go to the host "Game".
    const PreGameController::PreGameData data = Await(made->GetPreGameData(7, -1));
    EXPECT_TRUE(data.viewData.has_value());
    // Seen on one server and missing on the other: together the two checks show that the request
    // went to the redirected host and nowhere else.
    EXPECT_EQ(gameServer.Received(kPreGame, kPreGamePrefix).size(), 1u);
    EXPECT_TRUE(server.Received(kPreGame, kPreGamePrefix).empty());
}

TEST_F(GondelRootTest, PreGameControllerWithoutASignedInUserIsRefused) {
    GondelManager* root = MakeRoot();
    EXPECT_EQ(root->PreGameController(), nullptr);
}

// One root lives through all the logins, so a value remembered from the first read would fail at
// the case "1", where energy gives way to gems. Text that is no number, a negative number and a
// missing experiment fall back to energy silently; "4", one past the last known economy, does so
// with a warning.
TEST_F(GondelRootTest, EconomyFollowsExperimentTwelveOnEveryRead) {
    struct Case {
        std::optional<std::string> value;
        EconomyType expected;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"abc", EconomyType::EnergyEconomy, false},
        {"-1", EconomyType::EnergyEconomy, false},
        {"0", EconomyType::EnergyEconomy, false},
        {"1", EconomyType::GemsEconomy, false},
        {"2", EconomyType::CoinsEconomy, false},
        {"3", EconomyType::CraftingTokenEconomy, false},
        {"4", EconomyType::EnergyEconomy, true},
        {std::nullopt, EconomyType::EnergyEconomy, false},
    };
    GondelManager* root = MakeRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        // The absent case logs in with an empty list, which is not the same as an experiment with
        // an empty value.
        json ab = json::array();
        if (c.value)
            ab.push_back(
                {{"id", GondelEconomyAbTesting::ECONOMY_FLOW_AB_TESTING_ID}, {"vVe", *c.value}});
        LogInAt(3, ab);
        // Cleared after the login and before the read, so the warning is looked for in this read
        // alone and the one caused by "4" does not leak into the next case.
        Logs().Clear();
        EXPECT_EQ(root->CurrentEconomyType(), c.expected);
        EXPECT_EQ(Logged("Unexpected economy value"), c.warned);
    }
}

TEST_F(GondelRootTest, AwardedGoodsReachTheStoreAndOnlyOnRequestTheBalances) {
    LogInAt(3);
    GondelManager* root = MakeRoot();
    // Read after the login, since the balance comes with it; the expected values are relative to
    // this amount.
    const int64_t coins = QO::M().User()->GetCoins();
    const QuarloGoodsList won = QuarloGoodsJsonParser::ParseGoodsList(
        json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 50}}}));
    struct Case {
        bool updateModel;
        int64_t coinsAfter;
        int64_t storedAfter;
    };
    // The cases build on each other. The first award brings the store to 50 and leaves the balance
    // alone; the second brings the store to 100 and adds 50 to the balance. The flag thus decides
    // only about the balance, never about the store.
    for (const Case& c : {Case{false, coins, 50}, Case{true, coins + 50, 100}}) {
        SCOPED_TRACE(c.updateModel);
        root->AccumulateAwardedGoods(&won, c.updateModel);
        EXPECT_EQ(QO::M().User()->GetCoins(), c.coinsAfter);
        ASSERT_NE(UserEndGameData::AwardedGoodsList(), nullptr);
        EXPECT_EQ(CoinsIn(*UserEndGameData::AwardedGoodsList()), c.storedAfter);
    }
    // A null list is accepted and changes nothing, even with the balance update asked for: the
    // balance stays 50 above the start and the store at 100.
    root->AccumulateAwardedGoods(nullptr, true);
    EXPECT_EQ(QO::M().User()->GetCoins(), coins + 50);
    EXPECT_EQ(CoinsIn(*UserEndGameData::AwardedGoodsList()), 100);
}

TEST_F(GondelRootTest, BattlePassRecordStoresTheOldVaultAndIsKeptUntilReset) {
    GondelManager* root = MakeRoot();
    BattlePassModel& model = BattlePassModel::Instance();
    model.VaultState = "I";
    model.VaultCompletedBulkCount = 4;
    // The record is left empty on purpose, so the 4 found below in the preferences and in the
    // old-vault field must have come from the model's completed count at the moment the record was
    // set.
    auto record = std::make_shared<BattlePassEndGameCommandDTO>();
    EXPECT_EQ(root->GetBattlePassEndGameData(), nullptr);
    root->SetBattlePassEndGameData(record);
    EXPECT_EQ(engine::Prefs::Store().GetString(BattlePassModel::BATTLEPASS_OLD_VAULT_BULK), "4");
    EXPECT_EQ(model.OldVaultBulk, 4);
    EXPECT_EQ(root->GetBattlePassEndGameData(), record);
    root->ResetBattlePassEndGameData();
    EXPECT_EQ(root->GetBattlePassEndGameData(), nullptr);
}

// No frame is stepped between making the root and raising the event, or between the event and the
// check. The root must therefore be subscribed as soon as it is made, and the flag must be set
// within the call.
TEST_F(GondelRootTest, HeadingBackToLobbyFromTheSocketSetsTheFlag) {
    GondelManager* root = MakeRoot();
    EXPECT_FALSE(root->_didReturnToLobbyByMmDisconnect);
    SocketCommunicationService::OnHeadingBackToLobby().Invoke();
    EXPECT_TRUE(root->_didReturnToLobbyByMmDisconnect);
}

// Level 3 reaches the default minimum and gets a controller that can hold a choice; level 1 gets
// none, and the request must then simply carry no boosters.
TEST_F(GondelRootTest, FindGameTakesTheChosenBoostersOnce) {
    struct Case {
        int32_t level;
        std::vector<int32_t> first;
    };
    for (const Case& c : {Case{3, {1, 3}}, Case{1, {}}}) {
        SCOPED_TRACE(c.level);
        Reset();
        LogInAt(c.level);
        GondelManager* root = MakeRoot();
        // Held by reference, so the calls below go through the hook as it stands at that moment,
        // including after the root is destroyed.
        const MatchmakingStep::PreGameBoostersHook& hook =
            MatchmakingStep::SelectedPreGameBoosters();
        ASSERT_TRUE(hook);
        // This read is also what creates the controller. At level 1 it yields null, and nothing is
        // saved.
        if (PreGameController* preGame = root->PreGameController()) {
            PreGameBoostersModel::BoosterList chosen;
            for (int32_t type : c.first)
                chosen.push_back(std::make_shared<PreGameBoosterModel>(
                    static_cast<BoostersTypes>(type), 1, 1, "", "", 0, "", "R", false));
            preGame->SaveSelectedBoosters(chosen);
        }
        // The types come back as the numbers saved, in the same order: 1, then 3. Reading them
        // also empties the choice, so a second request cannot send the same boosters again.
        EXPECT_EQ(hook(), c.first);
        EXPECT_EQ(hook(), std::vector<int32_t>{}) << "taken once";
        // The hook outlives the root, so it has to cope with there being none and return an empty
        // list instead of reaching for the old controller.
        DestroyRoot(root);
        EXPECT_EQ(hook(), std::vector<int32_t>{}) << "none without a root";
    }
}

TEST_F(GondelRootTest, TheMomentumFlowGetsThePreGameModelOnlyWhileThereIsAController) {
    for (int32_t level : {3, 1}) {
        SCOPED_TRACE(level);
        Reset();
        LogInAt(level);
        GondelManager* root = MakeRoot();
        const GondelMomentumFlow::MomentumModelHook& hook =
            GondelMomentumFlow::PreGameMomentumModel();
        ASSERT_TRUE(hook);
        PreGameController* preGame = root->PreGameController();
        // Nothing sets a remote minimum in this test, so the default of 3 decides.
        EXPECT_EQ(preGame != nullptr, level >= 3);
        // Compares the model objects themselves: the match must be given the very model the
        // pre-game controller holds, not an equal one, and null when there is no controller.
        EXPECT_EQ(hook(), preGame != nullptr ? preGame->MomentumModel() : nullptr);
        DestroyRoot(root);
        EXPECT_EQ(hook(), nullptr) << "none without a root";
    }
}
