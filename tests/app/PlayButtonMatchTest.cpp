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
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "lobby/model/LobbyModels.h"
#include "support/fake_server/PlainCardMatchScript.h"

namespace {

using namespace std::chrono_literals;

class PlayButtonMatchTest : public AppStartupFixture {
protected:
    void TearDown() override {
        // The peer's thread calls the script's handlers: stop it first.
        tcp.Stop();
        script.reset();
        AppStartupFixture::TearDown();
    }

    std::unique_ptr<PlainCardMatchScript> script;
};

template <typename T>
T* OnlyOne() {
    const auto found = engine::FindObjectsOfType<T>();
    return found.size() == 1 ? found.front() : nullptr;
}

bool Loaded(const char* scene) {
    return engine::SceneManager::IsLoaded(scene);
}

}  // namespace

TEST_F(PlayButtonMatchTest, ThePlayButtonLeadsThroughTheSearchIntoTheTableWithBothSeats) {
    // The test content host holds no crafting tier images, which the
    // crafting module asks for once the Lobby is left.
    ExpectErrors({"Error loading remote image"});
    Boot();
    ASSERT_TRUE(ReachLobby());
    const QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    const std::string token = QuarloRestClient::LoginToken().value_or("");
    script = std::make_unique<PlainCardMatchScript>(user->GetID(), token);
    script->Install(tcp);
    int ended = 0;
    engine::ScopedSubscription end =
        GondelMatchMakingPresenter::OnMatchMakingEnded().AddScoped([&] { ++ended; });

    GondelLobbyPlayEnergyButtonView* play = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            play = OnlyOne<GondelLobbyPlayEnergyButtonView>();
            return play != nullptr && play->_tableModel != nullptr;
        },
        10s));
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
    EXPECT_EQ(tcp.Received("L1"),
              std::vector<std::string>{"L1{" + std::to_string(user->GetID()) + "," + token + "," +
                                       std::to_string(PlainCardMatchScript::kTableId) + ",{}}"});
    EXPECT_EQ(Count("Game:MatchMaking:Start"), 1);
    EXPECT_EQ(Count("Game:MatchMaking:Connected"), 1);
}
