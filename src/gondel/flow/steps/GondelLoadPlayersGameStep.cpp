/*
 * Holds the seats back until one of two signals arrives, the matchmaking screen's end or, with no
 * such scene loaded, the matchmaking step's end. Both lead to ShowPlayers, which drops both
 * subscriptions before it starts the unawaited wait for the seats.
 */
#include "gondel/flow/steps/GondelLoadPlayersGameStep.h"

#include <utility>

#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Forget.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"

void GondelLoadPlayersGameStep::InitStep(IGameDataProvider* context) {
    LoadPlayersGameStep::InitStep(context);
    GondelMatchMakingPresenter::OnMatchMakingEnded().Add(this,
                                                         &GondelLoadPlayersGameStep::ShowPlayers);
    GondelMatchmakingStep::OnMatchmakingStepDone().Add(
        this, &GondelLoadPlayersGameStep::MatchmakingStepDone);
}

void GondelLoadPlayersGameStep::MatchmakingStepDone() {
    // Removed before the scene test, so the step's end is weighed once even when the screen is
    // left to do the reveal.
    GondelMatchmakingStep::OnMatchmakingStepDone().Remove(
        this, &GondelLoadPlayersGameStep::MatchmakingStepDone);
    if (engine::SceneManager::GetSceneByName(GondelMatchMakingPresenter::MATCH_MAKING_SCENE) ==
        nullptr)
        ShowPlayers();
}

void GondelLoadPlayersGameStep::StopListening() {
    GondelMatchMakingPresenter::OnMatchMakingEnded().Remove(
        this, &GondelLoadPlayersGameStep::ShowPlayers);
    GondelMatchmakingStep::OnMatchmakingStepDone().Remove(
        this, &GondelLoadPlayersGameStep::MatchmakingStepDone);
}

void GondelLoadPlayersGameStep::ShowPlayers() {
    // Whichever signal comes first wins; the other can no longer start a second wait.
    StopListening();
    engine::Forget(Run(&GondelLoadPlayersGameStep::ShowPlayersBody, this),
                   "GondelLoadPlayersGameStep.ShowPlayers");
}

engine::Task<void> GondelLoadPlayersGameStep::ShowPlayersBody() {
    // Kept in a local because its own outcome is tested after the wait.
    engine::Task<void> ready = PlayersReady();
    co_await TaskUtils::DoTask(ready, "_taskCompletionSource.Task", TaskType::General);
    // A dropped wait shows nothing: the seats may not stand.
    if (ready.Completed() && _playerDirector != nullptr)
        _playerDirector->ShowPlayersObject(true);
}

engine::Task<void> GondelLoadPlayersGameStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    // Comes first, so a late signal cannot show the seats while the framework rebuilds them.
    StopListening();
    return LoadPlayersGameStep::Reconnect(std::move(dto));
}

void GondelLoadPlayersGameStep::Destroyed() {
    StopListening();
    LoadPlayersGameStep::Destroyed();
}
