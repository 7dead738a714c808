// The momentum model a match refreshes, in the running app: after the whole
// start-up to the shipped Lobby, the game root's hook hands the momentum
// flow the pre-game controller's own model, so that a momentum status read
// in a match is what the next pre-game popup shows.
#include "AppStartupFixture.h"

#include <memory>

#include "cardgame/records/MomentumStatusCommandDTO.h"
#include "engine/core/GameObject.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/rules/phases/MomentumModel.h"

namespace {

using MomentumHookStartupTest = AppStartupFixture;

TEST_F(MomentumHookStartupTest, TheGameRootHandsTheFlowThePreGameMomentumModel) {
    // A level at which the player may see the pre-game popup.
    server.EditLogin([](engine::Json& login) { login["plr"]["lel"] = 5; });
    Boot();
    ASSERT_TRUE(ReachLobby());
    GondelManager* root = GondelManager::Instance();
    ASSERT_NE(root, nullptr);
    const GondelMomentumFlow::MomentumModelHook& hook = GondelMomentumFlow::PreGameMomentumModel();
    ASSERT_TRUE(hook);
    PreGameController* preGame = root->PreGameController();
    ASSERT_NE(preGame, nullptr);
    const std::shared_ptr<MomentumModel> model = hook();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, preGame->MomentumModel());

    int updates = 0;
    engine::ScopedSubscription counted = model->OnDataUpdated.AddScoped([&] { ++updates; });
    auto& flow = engine::GameObject::Create("Momentum")->AddComponent<GondelMomentumFlow>();
    flow.UpdateMomentumData(std::make_shared<MomentumStatusCommandDTO>(777, 1, "A", 3, 5));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(preGame->MomentumModel()->MomentumState(), MomentumState::A);
    EXPECT_EQ(preGame->MomentumModel()->WinStreak(), 3);
    EXPECT_EQ(preGame->MomentumModel()->WinsThreshold(), 5);
}

}  // namespace
