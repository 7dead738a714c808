/*
 * Drives the end of a match from closing the socket to the last phase. StartBody gathers what the
 * record says, fetches messages, sends analytics and builds the live phase list before it calls
 * the framework's start, because the phases are played from that list. PlayEndGamePhasesBody walks
 * a copy while finished phases leave the live list and inserted ones join it, with LiveListChanged
 * writing each change back to the template's map. The presenter and reconnect events are
 * class-wide, so the handlers added here must be taken off again before the step goes.
 */
#include "gondel/flow/endgame/GondelEndGameStep.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "cardgame/endgame/EndGamePhase.h"
#include "cardgame/endgame/EndGamePresenter.h"
#include "cardgame/endgame/EndGameResultTypeProvider.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/services/CoreManager.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/Time.h"
#include "engine/data/DecimalInteger.h"
#include "engine/data/Json.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/presentation/screens/GondelEndGameAnalyticsEventsFactory.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/messages/EndMatchCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "lobby/model/LobbyModels.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserController.h"

namespace {

// The in-app-message event of the end of a game, as text like every event id.
constexpr const char* END_GAME_EVENT_ID = "2";

// Must agree with GondelEndGameRecords::DidLevelUp: this answer puts the level-up phase into the
// list, and by that one the last panel leaves the continue press to it.
bool DidPlayerLevelUp(IGameDataProvider* provider) {
    auto* data = dynamic_cast<GameDataProvider*>(provider);
    auto endMatch = data != nullptr
                        ? std::dynamic_pointer_cast<EndMatchCommandDTO>(data->EndMatchData)
                        : nullptr;
    return endMatch && endMatch->GondelEndMatchDataParsed.DidLevelUp;
}

}  // namespace

engine::Task<void> GondelEndGameStep::StartStep(IGameDataProvider* /*context*/) {
    return Run(&GondelEndGameStep::StartBody, this);
}

engine::Task<void> GondelEndGameStep::StartBody() {
    // Without round data there is no start time for the play time below, so the step ends before
    // it has closed or reported anything.
    if (IsReconnecting() || _gameDataProvider == nullptr || !_gameDataProvider->RoundData())
        co_return;
    // Not awaited: the end-game screen does not wait for the socket to close.
    if (ServiceProvider* services = ServiceProvider::Instance())
        if (SocketCommunicationService* socket = services->SocketCommunicationService.Get())
            engine::Forget(socket->Disconnect(), "GondelEndGameStep.Disconnect");
    DataProviderLoggerExtension::LogData(_gameDataProvider, LogDataInformationFlag::BasicData,
                                         "EndGameStart");
    QO::C().Pellix().TrackGameEnd(AnalyticsEvent("end game", "Game"));
    // Read once, so the message fetch and the choice of phases work from the same answer.
    const bool didPlayerLevel = DidPlayerLevelUp(_gameDataProvider);

    // Set before the fetch, which reads it. Holding the record also keeps alive the payout list
    // that _goodsListFromPayout points into.
    _endGameRecord = _gameDataProvider->EndGameData();
    // FetchEndGameMessages dereferences the same conversion without a test, so it may be entered
    // only when this one succeeds.
    if (!engine::DecimalInteger<int32_t>(END_GAME_EVENT_ID)) {
        DebugLogUtils::Log("endGameEventID is not an integer", LoggingLevel::Debug);
    } else {
        co_await FetchEndGameMessages(didPlayerLevel);
    }

    // Taken off before it is added, so a repeated start leaves one registration.
    ReconnectCommand::OnBadReconnectStatus().Remove(this, &GondelEndGameStep::OnBadReconnect);
    ReconnectCommand::OnBadReconnectStatus().Add(this, &GondelEndGameStep::OnBadReconnect);
    CheckForBadEndGameData();
    SetEndGameResultType();
    const EndGameResultType result = _playerEndGameResultType;

    // The cast drops the fraction: a round started at 100.0 and read at 163.9 gives 63 seconds.
    const auto gameSeconds =
        static_cast<int>(engine::Time::Time() - _gameDataProvider->RoundData()->RoundStartTime);
    for (const AnalyticsEvent& event :
         GondelEndGameAnalyticsEventsFactory::CreateEndGameEvents(result, gameSeconds))
        QO::C().Analytics().SendEvent(event, false);

    // Has to come before the level-up phase is added: it replaces the whole live list, and an
    // insert into an empty list is refused.
    GetEndGamePhases(result);
    if (didPlayerLevel)
        AddLevelUpPhase(_levelupPopupPhase.Get());

    if (_endGameRecord) {
        if (QuarloPlatformUserController* users = QuarloPlatformUserController::PlatformInstance())
            users->SetGamesStats(_endGameRecord->TotalGames, _endGameRecord->GamesWon);
        if (EndGameResultTypeProvider::DidPlayerWin(result)) {
            // The server's count of games won plus this one, not the level.
            const std::string won = std::to_string(_endGameRecord->GamesWon + 1);
            // With GamesWon at 9 the event is "LevelUp:10" and its Level is "10".
            QO::C().Analytics().SendEvent(
                AnalyticsEvent("LevelUp:" + won,
                               std::vector<std::string>{"Development", "Marketing"},
                               {{"Level", won}}),
                true);
        }
    }

    // The list is complete by now; whatever the phases need must be in place before this call.
    auto base = EndGameStep::StartStep(_gameDataProvider);
    co_await base;

    // The presenter handlers go on only after the framework's start has ended, and are dropped
    // first so that a second start does not register them twice. The reconnect handler has served
    // its time by then and goes.
    ReleasePresenterHandlers();
    EndGamePresenter::NewGameRequested().Add(this, &GondelEndGameStep::NewGameRequested);
    EndGamePresenter::OnGoToLobbyClicked().Add(this, &GondelEndGameStep::GoToLobbyClicked);
    ReconnectCommand::OnBadReconnectStatus().Remove(this, &GondelEndGameStep::OnBadReconnect);
}

engine::Task<void> GondelEndGameStep::FetchEndGameMessages(bool didPlayerLevel) {
    if (_endGameRecord) {
        // Points at the record's own list, so clearing the experience goods changes the record
        // itself: GondelEndGameRecords::AccumulatedGoods later finds the list without them. This
        // happens before the offline test and so applies to offline matches too.
        _goodsListFromPayout = &_endGameRecord->PayoutDataFromServer().GoodsListForRv;
        _goodsListFromPayout->ClearGoodsOfType(GamePayoutData::EXP_KEY);
    }
    engine::Json extraData = engine::Json::object();
    // A table id of "12" is sent as the number 12; one that is no integer, such as "abc", leaves
    // the key out.
    if (const std::optional<int32_t> tableId =
            engine::DecimalInteger<int32_t>(GondelTableController::SelectedTableId()))
        extraData["tId"] = *tableId;
    if (IsOfflineMatch()) {
        DebugLogUtils::Log("Offline match: the end-game in-app messages are not fetched",
                           LoggingLevel::Debug);
        co_return;
    }
    auto* ims = dynamic_cast<QuarloPlatformIMSController*>(QuarloIMSController::Instance());
    if (ims == nullptr)
        co_return;
    // A copy goes to the message host, so the record's list stays where it is. No record means no
    // value, which differs from an empty list.
    std::optional<QuarloGoodsList> goods;
    if (_goodsListFromPayout != nullptr)
        goods = *_goodsListFromPayout;
    // Awaited, so the phases are chosen and played only once the fetch has ended.
    co_await ims->FetchNewData(*engine::DecimalInteger<int32_t>(END_GAME_EVENT_ID), didPlayerLevel,
                               std::move(goods), std::move(extraData));
}

void GondelEndGameStep::DestroyImmediate(const std::any& /*context*/) {
    ReleasePresenterHandlers();
}

void GondelEndGameStep::ReleasePresenterHandlers() {
    EndGamePresenter::OnGoToLobbyClicked().Remove(this, &GondelEndGameStep::GoToLobbyClicked);
    EndGamePresenter::NewGameRequested().Remove(this, &GondelEndGameStep::NewGameRequested);
}

engine::Task<EndGamePresenter*> GondelEndGameStep::SetUpEndGamePresenter() {
    return Run(&GondelEndGameStep::SetUpEndGamePresenterBody, this);
}

engine::Task<EndGamePresenter*> GondelEndGameStep::SetUpEndGamePresenterBody() {
    auto base = EndGameStep::SetUpEndGamePresenter();
    EndGamePresenter* presenter = co_await base;
    // Told before the presenter is returned, so it knows the kind of match before the framework
    // goes on with it. A presenter of another class is handed back unchanged.
    if (auto* gondel = dynamic_cast<GondelEndGamePresenter*>(presenter)) {
        auto game = _gameDataProvider != nullptr
                        ? std::dynamic_pointer_cast<GondelStartGameCommandDTO>(
                              _gameDataProvider->GameData())
                        : nullptr;
        gondel->SetWasPhaseGame(game && game->PhaseDataModel);
    }
    co_return presenter;
}

engine::Task<void> GondelEndGameStep::PlayEndGamePhases(EndGamePresenter* presenter) {
    return Run(&GondelEndGameStep::PlayEndGamePhasesBody, this, presenter);
}

engine::Task<void> GondelEndGameStep::PlayEndGamePhasesBody(EndGamePresenter* presenter) {
    // A copy, because RemoveFinishedPhase and AddPhase change the live list during the walk and
    // would invalidate its iterators.
    const EndGamePhaseList pass = _endGamePhases;
    for (const engine::Ref<EndGamePhase>& entry : pass) {
        // If X is inserted at index 1 of [A, B, C] while A plays, the live list is [X, B, C] once
        // A is removed. On reaching B this pass sees the flag and hands over to a new one that
        // plays X, B and C. The flag must be cleared first, or the new pass would restart itself
        // before its first phase.
        if (_wasElementAdditionRequested) {
            // The new pass starts from the phase about to play, the inserted
            // one in its place.
            _wasElementAdditionRequested = false;
            co_await PlayEndGamePhases(presenter);
            co_return;
        }
        EndGamePhase* phase = entry.Get();
        if (phase == nullptr) {
            // Its object went with the match: nothing to play.
            RemoveFinishedPhase(nullptr);
            continue;
        }
        DebugLogUtils::Log(
            "stating end game phase: " + engine::ExceptionGuard::ShortTypeName(typeid(*phase)),
            LoggingLevel::Debug);
        co_await TaskUtils::DoTask(phase->StartPhase(std::any(presenter)),
                                   "endGamePhase.StartPhase", TaskType::General);
        // The phase stays at the front of the live list through this frame, so a SkipRequested
        // arriving now still reaches it and not its successor.
        co_await engine::NextFrame();
        RemoveFinishedPhase(phase);
    }
}

engine::AssetRef<engine::Template>& GondelEndGameStep::GetEndGameViewAssetReference() {
    // Both conditions are needed: with bets shown, a multiplier of 5 gives the bets screen and a
    // multiplier of 1 the regular one.
    if (GondelAwardsDirector::ShouldShowBets() && SelectedTableBetMultiplier() > 1)
        return _betsEndGameAsset;
    return _endGame;
}

bool GondelEndGameStep::IsOfflineMatch() {
    ServiceProvider* services = ServiceProvider::Instance();
    return services != nullptr && services->MockConfiguration &&
           services->MockConfiguration->UseMockSocket;
}

int32_t GondelEndGameStep::SelectedTableBetMultiplier() {
    CoreManager* root = CoreManager::Instance();
    if (root == nullptr || !root->CoreTableController ||
        !root->CoreTableController->SelectedTableModel)
        return 1;
    return root->CoreTableController->SelectedTableModel->BetMultiplier;
}

void GondelEndGameStep::SkipRequested() {
    if (_endGamePhases.empty())
        return;
    // Finished phases have been erased, so the front entry is the running one. Skipping does not
    // remove it: the pass moves on when the phase's own StartPhase task ends.
    if (EndGamePhase* playing = _endGamePhases.front().Get())
        engine::Forget(playing->SkipPhase(std::any(std::string())), "endGamePhase.SkipPhase");
}

void GondelEndGameStep::AddPhase(EndGamePhase* phase, int32_t index, bool shouldUpdateStepProcess) {
    // With three phases, indexes 0 to 2 are accepted and 3 is refused. The empty test comes first
    // because no index is valid then.
    if (_endGamePhases.empty() || index < 0 ||
        index > static_cast<int32_t>(_endGamePhases.size()) - 1)
        return;
    _endGamePhases.insert(_endGamePhases.begin() + index, engine::Ref<EndGamePhase>(phase));
    LiveListChanged();
    _wasElementAdditionRequested = shouldUpdateStepProcess;
}

void GondelEndGameStep::AddLevelUpPhase(EndGamePhase* levelUpPopupPhase) {
    if (levelUpPopupPhase == nullptr) {
        // A null entry would be started like any phase.
        QuarloLogger::Warn("No level-up phase is set: the level-up is not played");
        return;
    }
    // A list [A, B] becomes [A, L, B], and a single [A] becomes [L, A]. An empty list gives index
    // -1, which AddPhase refuses. No restart is asked for, since StartBody calls this before the
    // pass takes its copy.
    AddPhase(levelUpPopupPhase, static_cast<int32_t>(_endGamePhases.size()) - 1, false);
}

// WinFromTimeOut is looked up under Win and TimedOut under Lose; other results are looked up as
// they are.
void GondelEndGameStep::GetEndGamePhases(EndGameResultType endGameResultType) {
    EndGameResultType key = endGameResultType;
    if (key == EndGameResultType::WinFromResign || key == EndGameResultType::WinFromTimeOut)
        key = EndGameResultType::Win;
    else if (key == EndGameResultType::TimedOut)
        key = EndGameResultType::Lose;
    const auto found = _endGameResultsToEndGamePhases.find(key);
    // Points into the map, so the map must not be refilled while the phases play. The live list is
    // a copy, which LiveListChanged writes back here.
    _resultList = found != _endGameResultsToEndGamePhases.end() ? &found->second : nullptr;
    _endGamePhases = _resultList != nullptr ? *_resultList : EndGamePhaseList{};
}

void GondelEndGameStep::LiveListChanged() {
    if (_resultList != nullptr)
        *_resultList = _endGamePhases;
}

void GondelEndGameStep::RemoveFinishedPhase(EndGamePhase* phase) {
    // Searched by identity and not by position, as an insert may have shifted the entries. For
    // null it takes the first entry whose object is gone; without a match nothing is erased.
    const auto found = std::find_if(
        _endGamePhases.begin(), _endGamePhases.end(),
        [phase](const engine::Ref<EndGamePhase>& entry) { return entry.Get() == phase; });
    if (found != _endGamePhases.end())
        _endGamePhases.erase(found);
    LiveListChanged();
}

// The first choice takes off the other one's handler, so a later event of the other kind is not
// logged. Its own handler stays until ReleasePresenterHandlers.
void GondelEndGameStep::GoToLobbyClicked() {
    EndGamePresenter::NewGameRequested().Remove(this, &GondelEndGameStep::NewGameRequested);
    DataProviderLoggerExtension::LogData(_gameDataProvider, LogDataInformationFlag::BasicData,
                                         "GoToLobbyClicked");
}

void GondelEndGameStep::NewGameRequested() {
    DataProviderLoggerExtension::LogData(_gameDataProvider, LogDataInformationFlag::BasicData,
                                         "NewGameRequested");
    EndGamePresenter::OnGoToLobbyClicked().Remove(this, &GondelEndGameStep::GoToLobbyClicked);
}

void GondelEndGameStep::CheckForBadEndGameData() {
    // Asks the provider anew instead of using _endGameRecord, so a call from OnBadReconnect judges
    // the record present at that time. A missing record counts as not updated.
    std::shared_ptr<EndGameCommandDTO> record =
        _gameDataProvider != nullptr ? _gameDataProvider->EndGameData() : nullptr;
    if (QuarloPlatformUserController* users = QuarloPlatformUserController::PlatformInstance())
        users->SetStatsUpdatedByEndGame(record && record->WasInitiated);
}

void GondelEndGameStep::OnBadReconnect() {
    // Taken off first, so one start reacts to at most one bad reconnect.
    ReconnectCommand::OnBadReconnectStatus().Remove(this, &GondelEndGameStep::OnBadReconnect);
    CheckForBadEndGameData();
}

void GondelEndGameStep::Destroyed() {
    // A step destroyed while its start is still running never reaches the removal at the end of
    // StartBody; without these lines the class-wide events would go on holding handlers of a dead
    // step.
    ReleasePresenterHandlers();
    ReconnectCommand::OnBadReconnectStatus().Remove(this, &GondelEndGameStep::OnBadReconnect);
    EndGameStep::Destroyed();
}
