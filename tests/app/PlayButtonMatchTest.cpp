// The road from the Lobby's play button into a match, in the whole app
// against the loopback peers: the socket peer plays the plain-card match
// script for the signed-in user and login token; a level-1 player's press
// loads "MatchMaking" beside the Lobby, the matchmaking screen unloads the
// Lobby and brings in "GameScene", whose match director sends the find-game
// request for the pressed table, and the opponent reveal ends the screen
// with both seats on the table.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/pregame/GondelLobbyPlayEnergyButtonView.h"
#include "gondel/lobby/pregame/MomentumInfoPopupView.h"
#include "gondel/lobby/pregame/PreGameBoosterPanelView.h"
#include "gondel/lobby/pregame/PreGameBoosterView.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "lobby/model/LobbyModels.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/PlainCardMatchScript.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

template <typename T>
T* OnlyOne() {
    const auto found = engine::FindObjectsOfType<T>();
    return found.size() == 1 ? found.front() : nullptr;
}

class PlayButtonMatchTest : public AppStartupFixture {
protected:
    // The script's user and token, once signed in.
    void PlayTheScript() {
        const QuarloPlatformUserModel* user = QO::M().User();
        ASSERT_NE(user, nullptr);
        token = QuarloRestClient::LoginToken().value_or("");
        userId = user->GetID();
        script = std::make_unique<PlainCardMatchScript>(userId, token);
        script->Install(tcp);
    }
    // The Lobby's main play button once it holds its table.
    GondelLobbyPlayEnergyButtonView* PlayButton() {
        GondelLobbyPlayEnergyButtonView* play = nullptr;
        const bool found = PumpForGameTime(
            [&] {
                play = OnlyOne<GondelLobbyPlayEnergyButtonView>();
                return play != nullptr && play->_tableModel != nullptr;
            },
            std::chrono::seconds(40));
        return found ? play : nullptr;
    }
    std::string FindGameRequest(const std::string& boosters) const {
        return "L1{" + std::to_string(userId) + "," + token + "," +
               std::to_string(PlainCardMatchScript::kTableId) + ",{" + boosters + "}}";
    }

    void TearDown() override {
        // The peer's thread calls the script's handlers: stop it first.
        tcp.Stop();
        script.reset();
        AppStartupFixture::TearDown();
    }

    std::unique_ptr<PlainCardMatchScript> script;
    std::string token;
    int64_t userId = 0;
};

bool Loaded(const char* scene) {
    return engine::SceneManager::IsLoaded(scene);
}

}  // namespace

TEST_F(PlayButtonMatchTest, ThePlayButtonLeadsThroughTheSearchIntoTheTableWithBothSeats) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_NO_FATAL_FAILURE(PlayTheScript());
    int ended = 0;
    engine::ScopedSubscription end =
        GondelMatchMakingPresenter::OnMatchMakingEnded().AddScoped([&] { ++ended; });

    GondelLobbyPlayEnergyButtonView* play = PlayButton();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->_tableModel->TableId, PlainCardMatchScript::kTableId);
    // The start-up screen fades out over the Lobby first.
    StepFor(engine::Seconds(2));
    finger.Click(play->GameObject());

    ASSERT_TRUE(PumpForGameTime([] { return Loaded("MatchMaking"); }, 40s));
    ASSERT_TRUE(PumpForGameTime([] { return Loaded("GameScene") && !Loaded("Lobby"); }, 40s));
    ASSERT_TRUE(PumpForGameTime([&] { return ended == 1 && !Loaded("MatchMaking"); }, 80s));
    ASSERT_TRUE(PumpForGameTime(
        [] { return engine::FindObjectsOfType<GondelPlayerPresenter>().size() == 2; }, 40s))
        << "both seats on the table";
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "GameScene");
    EXPECT_EQ(tcp.Received("L1"), std::vector<std::string>{FindGameRequest("")});
    EXPECT_EQ(Count("Game:MatchMaking:Start"), 1);
    EXPECT_EQ(Count("Game:MatchMaking:Connected"), 1);
}

// A level-5 player gets the pre-game popup; the boosters chosen there, in
// slot order whatever the order of the presses, go with the find-game
// request of that table.
TEST_F(PlayButtonMatchTest, TheBoostersChosenBeforeTheMatchReachTheFindGameRequestInSlotOrder) {
    // Level 5, and the script's table the only one.
    server.EditLogin([](engine::Json& login) {
        login["plr"]["lel"] = 5;
        auto& tables = login["lby"]["wds"][0]["tbs"][0]["tes"];
        engine::Json kept = engine::Json::array();
        for (const auto& table : tables)
            if (table.value("tId", 0) == PlainCardMatchScript::kTableId)
                kept.push_back(table);
        tables = kept;
    });
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_NO_FATAL_FAILURE(PlayTheScript());
    GondelLobbyPlayEnergyButtonView* play = PlayButton();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->_tableModel->TableId, PlainCardMatchScript::kTableId);
    StepFor(engine::Seconds(2));
    finger.Click(play->GameObject());
    PreGamePopupView* popup = AwaitSettledPopup<PreGamePopupView>();
    ASSERT_NE(popup, nullptr);
    // The first momentum showing opens its info popup over it.
    MomentumInfoPopupView* info = nullptr;
    ASSERT_TRUE(
        PumpForGameTime([&] { return (info = OnlyOne<MomentumInfoPopupView>()) != nullptr; }, 20s));
    StepFor(engine::Seconds(1));
    finger.Click(info->Transform().FindChild("Close")->GameObject());
    ASSERT_TRUE(
        StepUntil([] { return OnlyOne<MomentumInfoPopupView>() == nullptr; }, engine::Seconds(3)));

    // The third booster, then the first.
    for (size_t slot : {2u, 0u}) {
        finger.Click(popup->_preGameBoosterPanelView->boostersHolder.at(slot)->GameObject());
        StepFor(engine::Seconds(1));
    }
    finger.Click(popup->enterGameButton->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return tcp.Received("L1").size() == 1; }, 80s));
    EXPECT_EQ(tcp.Received("L1"), std::vector<std::string>{FindGameRequest("1,3")});
}

// The Lobby's price names the currency a match takes: the icon beside the
// cost is the buy-in's, whatever the economy (the energy economy here).
struct BuyInCurrency {
    const char* name;
    const char* typeCode;
    // Which of the button's icons shows: "coin", "gem" or "energy".
    std::string icon;
};

class LobbyPlayPriceTest : public PlayButtonMatchTest,
                           public ::testing::WithParamInterface<BuyInCurrency> {};

TEST_P(LobbyPlayPriceTest, TheIconBesideTheCostIsTheBuyInsCurrency) {
    const BuyInCurrency& currency = GetParam();
    server.AnswerWith(
        "getLevelData",
        FakeGameServer::Success(
            {{"lvl", "N"},
             {"bgl", engine::Json::array({{{"gTe", currency.typeCode}, {"id", 0}, {"quy", 100}}})},
             {"mpr", 1},
             {"strs", 0}}),
        "game/levels");
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    Boot();
    ASSERT_TRUE(ReachLobby());
    GondelLobbyPlayEnergyButtonView* play = PlayButton();
    ASSERT_NE(play, nullptr);
    // A level-1 player pays at the press: the cost shows.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return play->_energyObject->ActiveSelf() && play->_entryCostText->GetText() == "100";
        },
        40s));
    EXPECT_EQ(play->_coinIcon->ActiveSelf(), currency.icon == "coin");
    EXPECT_EQ(play->_gemIcon->ActiveSelf(), currency.icon == "gem");
    EXPECT_EQ(play->_energyIcon->ActiveSelf(), currency.icon == "energy");

    if (renderer == nullptr || currency.icon != "coin")
        return;
    // The start-up screen fades out over the Lobby first.
    StepFor(engine::Seconds(2));
    const auto build = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    EXPECT_TRUE(renderer->Snapshot(build / "lobby-play-price.png"));
}

INSTANTIATE_TEST_SUITE_P(Currencies, LobbyPlayPriceTest,
                         ::testing::Values(BuyInCurrency{"Coins", "C", "coin"},
                                           BuyInCurrency{"Gems", "G", "gem"},
                                           BuyInCurrency{"Energy", "EG", "energy"}),
                         [](const ::testing::TestParamInfo<BuyInCurrency>& info) {
                             return std::string(info.param.name);
                         });
