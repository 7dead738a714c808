// The road from the Lobby's play button into a match, in the whole app
// against the loopback peers: the socket peer plays the plain-card match
// script for the signed-in user and login token; a level-1 player's press
// loads "MatchMaking" beside the Lobby, the matchmaking screen unloads the
// Lobby and brings in "GameScene", whose match director sends the find-game
// request for the pressed table, and the opponent reveal ends the screen
// with both seats on the table.
#include "AppStartupFixture.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "gondel/lobby/pregame/GondelLobbyPlayEnergyButtonView.h"
#include "gondel/lobby/pregame/MomentumInfoPopupView.h"
#include "gondel/lobby/pregame/PreGameBoosterPanelView.h"
#include "gondel/lobby/pregame/PreGameBoosterView.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "lobby/model/LobbyModels.h"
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
        const bool found = PumpUntil(
            [&] {
                play = OnlyOne<GondelLobbyPlayEnergyButtonView>();
                return play != nullptr && play->_tableModel != nullptr;
            },
            std::chrono::seconds(10));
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

    ASSERT_TRUE(PumpUntil([] { return Loaded("MatchMaking"); }, 10s));
    ASSERT_TRUE(PumpUntil([] { return Loaded("GameScene") && !Loaded("Lobby"); }, 10s));
    ASSERT_TRUE(PumpUntil([&] { return ended == 1 && !Loaded("MatchMaking"); }, 20s));
    ASSERT_TRUE(PumpUntil(
        [] { return engine::FindObjectsOfType<GondelPlayerPresenter>().size() == 2; }, 10s))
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
        PumpUntil([&] { return (info = OnlyOne<MomentumInfoPopupView>()) != nullptr; }, 5s));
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
    ASSERT_TRUE(PumpUntil([&] { return tcp.Received("L1").size() == 1; }, 20s));
    EXPECT_EQ(tcp.Received("L1"), std::vector<std::string>{FindGameRequest("1,3")});
}
