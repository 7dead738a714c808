/*
 * Keeps the presenter through the base, then either ends at once on the time-out flag or awaits
 * the last panel, giving it the match record kept by InitPhase.
 */
#include "cardgame/endgame/EndGameMetaWithUIPhase.h"

#include <stdexcept>
#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"

engine::Task<void> EndGameMetaWithUIPhase::StartPhase(std::any context) {
    return Run(&EndGameMetaWithUIPhase::StartBody, this, std::move(context));
}

engine::Task<void> EndGameMetaWithUIPhase::StartBody(std::any context) {
    // The base only keeps the presenter and is done at once.
    engine::Forget(EndGamePhase::StartPhase(std::move(context)), "EndGamePhase.StartPhase");
    // Tested before the presenter, so a timed-out phase ends quietly even without one.
    if (_isTimeout)
        co_return;
    EndGamePresenter* presenter = _endGamePresenter.Get();
    if (presenter == nullptr)
        throw std::logic_error("EndGameMetaWithUIPhase started without an end-game presenter");
    co_await TaskUtils::DoTask(presenter->ShowLastPanel(_gameDataProvider),
                               "endGamePresenter.ShowLastPanel", TaskType::General);
}
