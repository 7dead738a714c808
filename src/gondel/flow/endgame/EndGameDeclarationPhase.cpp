/*
 * Runs the declaration of a match result: it reads the end-game record once, logs the winners,
 * reports the result to analytics and then waits for the presenter to show it. StartBody fixes
 * this order and calls virtual hooks for the parts that vary, so a derived phase changes the
 * level-up answer or the declaration without repeating the sequence.
 */
#include "gondel/flow/endgame/EndGameDeclarationPhase.h"

#include <cstddef>
#include <string>
#include <utility>

#include "cardgame/endgame/EndGameResultTypeProvider.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/tasks/Forget.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

// The record's winners as the log shows them: "Winners: [0, 1]".
std::string WinnersText(const EndGameCommandDTO* record) {
    // Winners 0 and 1 give "0" and then ", 1" between the brackets; a null record or an empty list
    // gives "Winners: []".
    std::string text = "Winners: [";
    if (record != nullptr) {
        const auto& winners = record->GameWinners.WinnersPos();
        for (std::size_t i = 0; i < winners.size(); ++i)
            text += (i == 0 ? "" : ", ") + std::to_string(winners[i]);
    }
    return text + "]";
}

}  // namespace

engine::Task<void> EndGameDeclarationPhase::SkipPhase(std::any /*context*/) {
    co_return;
}

engine::Task<void> EndGameDeclarationPhase::StartPhase(std::any context) {
    return Run(&EndGameDeclarationPhase::StartBody, this, std::move(context));
}

engine::Task<void> EndGameDeclarationPhase::StartBody(std::any context) {
    // The base only keeps the presenter and is done at once.
    engine::Forget(EndGamePhase::StartPhase(std::move(context)), "EndGamePhase.StartPhase");
    // Tested after the base start, so the presenter is kept even when the rest is left out.
    if (_isTimeout)
        co_return;
    // A missing provider or record does not end the phase: the log then shows no winners and the
    // result sent is NotSet.
    _endGameCommandDto = _gameDataProvider != nullptr ? _gameDataProvider->EndGameData() : nullptr;
    // Both answers are needed, because buttons disabled with no level-up phase ahead would stay
    // off.
    if (DidUserLeveledUp() && LevelUpPhaseStillToCome())
        if (EndGamePresenter* presenter = _endGamePresenter.Get())
            presenter->DisableButtons();
    DebugLogUtils::Log(WinnersText(_endGameCommandDto.get()), LoggingLevel::Debug);
    const EndGameResultType result = _endGameCommandDto
                                         ? _endGameCommandDto->PlayerEndGameResultType
                                         : EndGameResultType::NotSet;
    QO::C().Analytics().SendEvent(
        EndGameCoreGameAnalyticsEvent(EndGameResultTypeProvider::ResultName(result))
            .GetAnalyticsEvent(),
        false);
    // The call is virtual, so a derived class's declaration is what gets awaited here.
    co_await TaskUtils::DoTask(StartDeclarationPhase(), "SetDeclarationPhaseData",
                               TaskType::General);
}

engine::Task<void> EndGameDeclarationPhase::StartDeclarationPhase() {
    return Run(&EndGameDeclarationPhase::DeclarationBody, this);
}

engine::Task<void> EndGameDeclarationPhase::DeclarationBody() {
    EndGamePresenter* presenter = _endGamePresenter.Get();
    // Without a presenter there is nothing to wait for, and the phase ends normally.
    if (presenter == nullptr)
        co_return;
    co_await TaskUtils::DoTask(presenter->ShowEndGameDeclaration(),
                               "endGamePresenter.ShowEndGameDeclaration", TaskType::General);
}

bool EndGameDeclarationPhase::DidUserLeveledUp() {
    return false;
}
