/*
 * Moves the match from waiting to started by storing the round's records and opening the step's
 * gate. A fresh match comes through OnStartGame, which also writes the analytics and the match
 * line; a reconnect comes through ReconnectBody, which builds the same kinds of record from one
 * message. In both paths the records are stored before SetRelease, so whoever passes the gate
 * finds them in place.
 */
#include "gondel/flow/steps/GondelStartGameStep.h"

#include <string>
#include <utility>
#include <vector>

#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/GameDataProvider.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserStatsModel.h"

namespace {

// The games the signed-in user played before this one; none without stats.
int32_t GamesPlayed() {
    const QuarloPlatformUserModel* user = QO::M().User();
    const UserStatsModel* stats = user != nullptr ? user->Stats() : nullptr;
    // The -1 keeps unknown stats apart from a true count of 0, which stands for a first game and
    // is reported.
    return stats != nullptr ? stats->TotalGamesPlayed : -1;
}

// The last card of the pile as a one-card hand; an empty card for an empty
// pile.
GondelHand TopDiscard(const GondelHand& pile) {
    // Calling back() on an empty vector is undefined, hence the test. A pile of three cards gives
    // the third.
    return GondelHand(pile.Cards.empty() ? Card() : pile.Cards.back());
}

}  // namespace

engine::Task<void> GondelStartGameStep::StartStep(IGameDataProvider* context) {
    DataProviderLoggerExtension::LogData(
        _gameDataProvider, LogDataInformationFlag::BasicData | LogDataInformationFlag::UserData,
        "GameStart");
    return StartGameStep::StartStep(context);
}

void GondelStartGameStep::OnStartGame(std::shared_ptr<DTO> startRoundDTO) {
    // A record of another type leaves round null. The start still goes through: null is stored,
    // the gate opens, and the reports below fall back to round 1 or to blank text.
    auto round = std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(std::move(startRoundDTO));
    if (_gameDataProvider != nullptr)
        _gameDataProvider->SetRoundData(round);
    // The round step reports every round start it takes; this step takes
    // only the one before its gate opened, which the round step never sees.
    const bool reportsRoundStart = !IsReleased();
    // Must stay after the IsReleased check; opened earlier, the gate would make the first round
    // look like a later one and its report would be lost.
    SetRelease(true);

    QuarloPlatformAnalytics& analytics = QO::C().Analytics();
    // The range runs from 0 up to but not including NUM_OF_FIRST_GAMES_TO_TRACK, so the unknown -1
    // sends nothing.
    if (const int32_t played = GamesPlayed();
        played >= 0 && played < GondelStartGameAnalyticsEvent::NUM_OF_FIRST_GAMES_TO_TRACK)
        analytics.SendEvent(GondelStartGameAnalyticsEvent(played).GetAnalyticsEvent(), false);
    if (reportsRoundStart)
        analytics.SendEvent(
            StartRoundCoreGameAnalyticsEvent(round ? round->RoundNumber : 1).GetAnalyticsEvent(),
            false);

    const std::string number = round ? std::to_string(round->RoundNumber) : "";
    const std::string hand = round ? round->Hand.ToString() : "";
    const std::string dealer = round ? std::to_string(round->DealerPosition) : "";
    // The hyphen is a separator and not a sign: a dealer at seat 1 reads "DealerPos -1".
    DataProviderLoggerExtension::LogData(
        _gameDataProvider, LogDataInformationFlag::BasicData,
        "Round #" + number + " Started : Hand=" + hand + " " + " DealerPos -" + dealer);

    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent(FIRST_GAME_FUNNEL_EVENT,
                       std::vector<std::string>{"Development", "Game", "Play", "Bootstrapper"}),
        false);
}

engine::Task<void> GondelStartGameStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    return Run(&GondelStartGameStep::ReconnectBody, this, std::move(dto));
}

engine::Task<void> GondelStartGameStep::ReconnectBody(std::shared_ptr<ReconnectCommandDTO> dto) {
    // The base gets a copy of the pointer, as the cast below still needs the record. It has to
    // finish first, so that the Gondel game data stored afterwards replaces its plain record and
    // not the other way round.
    co_await TaskUtils::DoTask(StartGameStep::Reconnect(dto), "base.Reconnect(dto)",
                               TaskType::Core);
    auto gondel = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(dto);
    if (!gondel) {
        QuarloLogger::Error("Reconnect dto does not match GondelReconnectCommandDTO");
        co_return;
    }
    if (_gameDataProvider != nullptr) {
        // The message carries the whole discard pile, while a round start holds a single open
        // card, so only the top one is passed on.
        _gameDataProvider->SetRoundData(std::make_shared<GondelStartRoundCommandDTO>(
            gondel->GameId, gondel->RoundNumber, gondel->DealerPosition, gondel->Hand,
            TopDiscard(gondel->DiscardPile)));
        _gameDataProvider->SetGameData(std::make_shared<GondelStartGameCommandDTO>(
            gondel->GameId, gondel->UsersData, gondel->DealerPosition, 0, gondel->TurnTime,
            gondel->GlobalTime, gondel->PhaseDataModel));
    }
    // Reached even without a match record, in which case the gate opens with nothing stored.
    SetRelease(true);
}
