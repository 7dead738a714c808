/*
 * Plays the closing win display for two seats, the first winner and the player next in position
 * order. StartBody collects the presenter, record and players and stops quietly when one is
 * missing, so nothing on the table changes until all are there. It then closes the timers, marks
 * win and loss, waits for the presenter's display and hides the players' object.
 */
#include "gondel/flow/endgame/GondelEndGameKelmoPhase.h"

#include <memory>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/tasks/Forget.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "gondel/rules/players/GondelPlayer.h"

engine::Task<void> GondelEndGameKelmoPhase::SkipPhase(std::any /*context*/) {
    if (EndGamePresenter* presenter = _endGamePresenter.Get())
        presenter->SkipRequested();
    co_return;
}

engine::Task<void> GondelEndGameKelmoPhase::StartPhase(std::any context) {
    return Run(&GondelEndGameKelmoPhase::StartBody, this, std::move(context));
}

engine::Task<void> GondelEndGameKelmoPhase::StartBody(std::any context) {
    // The base only keeps the presenter and is done at once.
    engine::Forget(EndGamePhase::StartPhase(std::move(context)), "EndGamePhase.StartPhase");
    if (_isTimeout)
        co_return;
    auto* presenter = dynamic_cast<GondelEndGamePresenter*>(_endGamePresenter.Get());
    if (presenter == nullptr) {
        DebugLogUtils::Log("endgamepresenter is not gondelEndGamePresenter", LoggingLevel::Debug);
        co_return;
    }
    if (_gameDataProvider == nullptr)
        co_return;
    std::shared_ptr<EndGameCommandDTO> record = _gameDataProvider->EndGameData();
    IPlayerDirector* players = _gameDataProvider->PlayerDirector();
    // An empty winners list has to stop here, since front() below needs at least one entry.
    if (!record || players == nullptr || record->GameWinners.WinnersPos().empty())
        co_return;
    const int32_t seats = players->GetNumberOfPlayers();
    // Guards the remainder below against division by zero.
    if (seats <= 0)
        co_return;
    const int32_t winnerPosition = record->GameWinners.WinnersPos().front();
    auto* winner = dynamic_cast<GondelPlayer*>(players->GetPlayerByPosition(winnerPosition));
    // The remainder wraps past the last seat: with 2 seats, winner 1 gives (1 + 1) % 2 = 0, and
    // winner 0 gives 1.
    auto* other =
        dynamic_cast<GondelPlayer*>(players->GetPlayerByPosition((winnerPosition + 1) % seats));
    if (winner == nullptr || other == nullptr)
        co_return;
    winner->ClosePlayerTimers();
    other->ClosePlayerTimers();
    winner->ShowPlayerWin(true);
    other->ShowPlayerWin(false);
    // The local record stays held during the wait, while the presenter works with a pointer
    // obtained through it.
    co_await presenter->ShowEndGameKelmoState(&record->PayoutDataFromServer().GoodsListForRv);
    // Comes after the await, so the players are not hidden while the display is still running.
    players->ShowPlayersObject(false);
}
