/*
 * Moves to another scene in a detached task: it announces the target, waits for the host's
 * transition if there is a host, then loads the scene in place of the current one.
 */
#include "cardgame/services/SceneService.h"

#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "platform/common/ActionUtilities.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/scenes/QuarloSceneManager.h"

namespace {

// The name is taken by value because the task may outlive the caller's string across its waits.
engine::Task<void> MoveToScene(std::string sceneName) {
    ActionUtilities::SafeInvoke(SceneService::SceneChanged(), sceneName);
    if (IPopupGameAdapter* host = IPopupGameAdapter::Host())
        co_await host->LoadSceneTransition("BackToLobbyTransition");
    co_await QO::C().SceneManager().LoadSceneAsync(sceneName, engine::LoadMode::Single);
}

}  // namespace

engine::Event<std::string>& SceneService::SceneChanged() {
    return engine::WorldScoped<engine::Event<std::string>, SceneService>::GetOrCreate();
}

void SceneService::RequestMoveToSceneAsync(const std::string& sceneName) {
    engine::Forget(MoveToScene(sceneName), "SceneService::RequestMoveToSceneAsync");
}
