// A game root made after the login (the app's: its Lobby comes after the
// start-up signs in) still gets its controllers' login hooks, the game's
// overrides and not only the framework's: the game's table controller then
// follows the matchmaking start to the chosen table, and the user controller
// sees the signed-in user. Signed in against the fake game server
// (UniqueLevelFixture).
#include <gtest/gtest.h>

#include <memory>

#include "UniqueLevelFixture.h"
#include "cardgame/players/CoreUserController.h"
#include "cardgame/services/CoreManager.h"
#include "engine/core/GameObject.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "lobby/model/LobbyModels.h"

namespace {

class CountingUserController : public CoreUserController {
public:
    void OnLogin(const Response& response) override {
        ++logins;
        CoreUserController::OnLogin(response);
    }
    int logins = 0;
};

class GameRoot : public CoreManager {
protected:
    void CreateControllers() override {
        CoreTableController = std::make_unique<GondelTableController>();
        CoreUserController = std::make_unique<CountingUserController>();
    }
};

using GameRootAfterLoginTest = UniqueLevelFixture;

TEST_F(GameRootAfterLoginTest, TheGamesLoginHooksRunForARootMadeAfterTheLogin) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    auto& root = engine::GameObject::Create("Root")->AddComponent<GameRoot>();
    auto& users = static_cast<CountingUserController&>(*root.CoreUserController);
    EXPECT_EQ(users.logins, 1);
    EXPECT_EQ(users.QuarloUser, &User());

    GondelTableController::SelectedTableId() = "7";
    GondelMatchMakingPresenter::StartingMatchMaking().Invoke();
    ASSERT_NE(root.CoreTableController->SelectedTableModel, nullptr)
        << "the game's table controller follows the matchmaking start";
    EXPECT_EQ(root.CoreTableController->SelectedTableModel->TableId, 7);

    // A later login runs each hook once more, as before.
    ASSERT_NO_FATAL_FAILURE(LogIn());
    EXPECT_EQ(users.logins, 2);
}

}  // namespace
