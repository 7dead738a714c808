/*
 * Holds back the players' seats until matchmaking has ended. InitStep subscribes to that event,
 * and ShowPlayers then starts a coroutine that waits for the players to be ready. Reconnect and
 * Destroyed take the subscription off again.
 */
#include "gondel/flow/GondelLoadPlayersGameStep.h"

#include <utility>

#include "cardgame/IPlayerDirector.h"
#include "cardgame/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"

void GondelLoadPlayersGameStep::InitStep(IGameDataProvider* context) {
    LoadPlayersGameStep::InitStep(context);
    GondelMatchMakingPresenter::OnMatchMakingEnded().Add(this,
                                                         &GondelLoadPlayersGameStep::ShowPlayers);
}

void GondelLoadPlayersGameStep::ShowPlayers() {
    // The handler works once for each InitStep: it takes itself off before the wait starts.
    GondelMatchMakingPresenter::OnMatchMakingEnded().Remove(
        this, &GondelLoadPlayersGameStep::ShowPlayers);
    engine::Forget(Run(&GondelLoadPlayersGameStep::ShowPlayersBody, this),
                   "GondelLoadPlayersGameStep.ShowPlayers");
}

engine::Task<void> GondelLoadPlayersGameStep::ShowPlayersBody() {
    // The task stays in a local because its completion is tested after the wait.
    engine::Task<void> ready = PlayersReady();
    co_await TaskUtils::DoTask(ready, "_taskCompletionSource.Task", TaskType::General);
    // A dropped wait shows nothing: the seats may not stand.
    if (ready.Completed() && _playerDirector != nullptr)
        _playerDirector->ShowPlayersObject(true);
}

engine::Task<void> GondelLoadPlayersGameStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    // From here on, the end of matchmaking no longer starts ShowPlayers; the base class carries on
    // with the reconnect.
    GondelMatchMakingPresenter::OnMatchMakingEnded().Remove(
        this, &GondelLoadPlayersGameStep::ShowPlayers);
    return LoadPlayersGameStep::Reconnect(std::move(dto));
}

void GondelLoadPlayersGameStep::Destroyed() {
    GondelMatchMakingPresenter::OnMatchMakingEnded().Remove(
        this, &GondelLoadPlayersGameStep::ShowPlayers);
    LoadPlayersGameStep::Destroyed();
}
