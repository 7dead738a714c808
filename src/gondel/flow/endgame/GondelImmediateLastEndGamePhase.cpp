/*
 * Brings the Gondel end screen straight to its final state: the presenter gets its declaration
 * data, is told to skip animations, and only then shows the leaderboard, whose task the phase
 * awaits. A time-out, a missing presenter or a missing record ends the phase before the presenter
 * is given anything to show.
 */
#include "gondel/flow/endgame/GondelImmediateLastEndGamePhase.h"

#include <memory>
#include <utility>

#include "cardgame/endgame/EndGameResultTypeProvider.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/tasks/Forget.h"
#include "gondel/flow/endgame/GondelEndGameRecords.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"

engine::Task<void> GondelImmediateLastEndGamePhase::StartPhase(std::any context) {
    return Run(&GondelImmediateLastEndGamePhase::StartBody, this, std::move(context));
}

engine::Task<void> GondelImmediateLastEndGamePhase::StartBody(std::any context) {
    // The base only keeps the presenter and is done at once.
    engine::Forget(EndGamePhase::StartPhase(std::move(context)), "EndGamePhase.StartPhase");
    auto* presenter = dynamic_cast<GondelEndGamePresenter*>(_endGamePresenter.Get());
    std::shared_ptr<EndGameCommandDTO> record =
        _gameDataProvider != nullptr ? _gameDataProvider->EndGameData() : nullptr;
    if (_isTimeout || presenter == nullptr || !record)
        co_return;
    // The list stays empty unless the player won. It is passed by address, and as a local of this
    // coroutine it lives until the leaderboard's task has ended.
    QuarloGoodsList goodsForRv;
    if (EndGameResultTypeProvider::DidPlayerWin(record->PlayerEndGameResultType))
        goodsForRv = GetAccumulatedGoodsList();
    presenter->SetDeclarationData(&record->PayoutDataFromServer().GoodsList,
                                  GondelEndGameRecords::LevelAfterMatch(_gameDataProvider),
                                  &goodsForRv, nullptr);
    presenter->SkipAnimations();
    co_await presenter->ShowLeaderBoard(false);
}

QuarloGoodsList GondelImmediateLastEndGamePhase::GetAccumulatedGoodsList() {
    return GondelEndGameRecords::AccumulatedGoods(_gameDataProvider, true, 1);
}
