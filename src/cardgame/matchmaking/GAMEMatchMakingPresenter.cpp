/*
 * Carries a cancel from the button to the rest of the match through a shared event, so the
 * presenter needs no reference to the step that reacts to it.
 */
#include "cardgame/matchmaking/GAMEMatchMakingPresenter.h"

#include "cardgame/services/SceneService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "engine/core/WorldScoped.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

engine::Event<>& GAMEMatchMakingPresenter::OnCancelMatchMaking() {
    return engine::WorldScoped<engine::Event<>, GAMEMatchMakingPresenter>::GetOrCreate();
}

namespace {
// Both events have the type engine::Event<>, so the tag is what keeps them apart. With the same
// tag they would share one instance, and a cancel would also signal a game start.
struct StartGameWhenSceneOpenTag {};
}  // namespace

engine::Event<>& GAMEMatchMakingPresenter::StartGameWhenSceneOpen() {
    return engine::WorldScoped<engine::Event<>, StartGameWhenSceneOpenTag>::GetOrCreate();
}

engine::Task<void> GAMEMatchMakingPresenter::MatchMakingInit(const std::any& /*context*/) {
    co_return;
}

void GAMEMatchMakingPresenter::CancelClicked() {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->StopAllAudio();
    // MatchmakingStep's handler destroys the matchmaking screen here, so the lines below use no
    // member of this object.
    ActionUtilities::SafeInvoke(OnCancelMatchMaking());
    if (ServiceProvider* provider = ServiceProvider::Instance();
        provider != nullptr && provider->TaskService)
        provider->TaskService->CancelAllTasks();
    SceneService::RequestMoveToSceneAsync("Lobby");
}
