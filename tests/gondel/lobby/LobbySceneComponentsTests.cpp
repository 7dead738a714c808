// The game's lobby scene components in a scene of their own: the asset
// service's publication, the objects removed when the scene runs and the
// mediator of the lobby's interface animations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/services/AssetsService.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "gondel/lobby/DestroyOnRun.h"
#include "gondel/lobby/GondelLobbyAnimMediator.h"
#include "gondel/lobby/LobbyService.h"
#include "lobby/manager/LobbyAnimationController.h"
#include "support/EngineFixture.h"

namespace {

class LobbySceneComponentsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Not "Lobby": a test that reads the shipped catalogue registers its
        // file scenes under their names for the whole program.
        for (const char* name : {"LobbyComponentsScene", "Elsewhere"})
            if (!engine::SceneManager::IsRegistered(name))
                engine::SceneManager::Register(name, [](engine::Scene&) {});
        engine::SceneManager::LoadScene("LobbyComponentsScene");
    }
};

}  // namespace

TEST_F(LobbySceneComponentsTest, TheServiceIsTheScenesAndGoesWithIt) {
    EXPECT_EQ(LobbyService::Instance(), nullptr);
    engine::GameObject* object = engine::GameObject::Create("LobbyService");
    AssetsService& assets = object->AddComponent<AssetsService>();
    LobbyService& service = object->AddComponent<LobbyService>();
    service.AssetsService = &assets;
    EXPECT_EQ(LobbyService::Instance(), &service);
    EXPECT_EQ(LobbyService::Instance()->AssetsService.Get(), &assets);

    engine::SceneManager::LoadScene("Elsewhere");
    Step();
    EXPECT_EQ(LobbyService::Instance(), nullptr);
}

TEST_F(LobbySceneComponentsTest, AnObjectMarkedForRemovalIsGoneBeforeTheFirstFrame) {
    engine::GameObject* object = engine::GameObject::Create("EditorOnly");
    const engine::Ref<engine::GameObject> marked(object);
    object->AddComponent<DestroyOnRun>();
    Step();
    EXPECT_FALSE(marked);
}

TEST_F(LobbySceneComponentsTest, TheMediatorPassesOnTheHandlersHeldWhenItStarted) {
    engine::GameObject* lobby = engine::GameObject::Create("LobbyInterface");
    lobby->AddComponent<LobbyAnimationController>();
    engine::GameObject* widget = engine::GameObject::Create("Widget");
    GondelLobbyAnimMediator& mediator = widget->AddComponent<GondelLobbyAnimMediator>();
    std::vector<std::string> calls;
    // Added when the widgets are created, before the mediator starts.
    ILobbyAnimation& animation = mediator;
    animation.OnLobbyUIEnter() = [&] { calls.push_back("enter"); };
    animation.OnLobbyUIExit() = [&] { calls.push_back("exit"); };
    Step();
    EXPECT_FALSE(animation.IsLobbyShown());

    // Added after it started: not passed on.
    const auto first = animation.OnLobbyUIEnter();
    animation.OnLobbyUIEnter() = [&, first] {
        first();
        calls.push_back("late");
    };
    LobbyAnimationController::OnLobbyAnimEnter().Invoke();
    LobbyAnimationController::OnLobbyAnimExit().Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit"}));

    engine::Destroy(widget);
    Step();
    LobbyAnimationController::OnLobbyAnimEnter().Invoke();
    LobbyAnimationController::OnLobbyAnimExit().Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit"}));
}
