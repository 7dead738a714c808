/*
 * Runs the wait between entering the table and the first round, as a start coroutine working
 * alongside event handlers. InitStep subscribes G1Returned and RoundCommandArrived before
 * StartBody secures the socket and sends the request. G1Returned fills the match record, whose
 * game id then decides whether a socket loss leads to TryReconnectingToGame or straight to
 * ReturnToLobby. The first round command ends the socket watch and starts the delay that finishes
 * with ClearKeyedAsset. m_returnedToLobby is shared state: StartBody and TryReconnectingToGame
 * read it after an await to learn that the match was left meanwhile.
 */
#include "gondel/flow/steps/GondelMatchmakingStep.h"

#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "cardgame/matchmaking/IMatchMakingPresenter.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/match/GondelRestTrackingEventIds.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "goods/QuarloGood.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

constexpr const char* ENERGY_GOOD = "EG";

struct MatchmakingStatics {
    engine::Event<> onMatchmakingStepDone;
    GondelMatchmakingStep::PlayerAndTableHook playerAndTableData;
};

MatchmakingStatics& Statics() {
    return engine::WorldScoped<MatchmakingStatics>::GetOrCreate();
}

// Null when the provider or its service is absent. Looked up anew at each use instead of being
// kept in a field, so callers test the result.
SocketCommunicationService* TableSocketService() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->SocketCommunicationService.Get() : nullptr;
}

bool IsConnected(const SocketCommunicationService* service) {
    return service != nullptr && service->IsConnected();
}

// True once the service reports connected, tested once per frame; false
// after the step's 10 s of frame time (or when the service goes).
engine::Task<bool> WaitUntilConnected(SocketCommunicationService* service) {
    // The service may be destroyed between two frames, so the test holds a Ref and not the bare
    // pointer. A null or destroyed service only makes the test false: the wait then runs out its
    // 10 s.
    const engine::Ref<SocketCommunicationService> watched(service);
    return engine::WaitUntil([watched] { return watched && watched->IsConnected(); }, {},
                             engine::Seconds(GondelMatchmakingStep::TRY_SOCKET_RECONNECT_DELAY));
}

// A failure of the tracking request, thrown at once or later, is logged and
// goes no further.
engine::Task<void> TrackGameStart() {
    constexpr int32_t id = GondelRestTrackingEventIds::MATCH_G1_MESSAGE_ARRIVED;
    try {
        co_await QO::C().RestTracking().TrackEvent(id, true, true);
    } catch (const std::exception& e) {
        QuarloLogger::ErrorFormat("Failed to send analytics event {0} ({1}), {2}",
                                  "MATCH_G1_MESSAGE_ARRIVED", id, std::string(e.what()));
    }
}

// The energy an "EG" buy-in of the table's current unique level costs; 0
// for any other entry cost or none.
int64_t EnergyBuyIn() {
    const auto& model = UniqueLevelController::Instance().GetUniqueLevelModel();
    if (!model || model->BuyInQuarloGoodsList.Goods.empty())
        return 0;
    // A good of type "EG" with Quantity 5 gives 5, which G1Returned books as -5; a good of another
    // type gives 0 and books nothing.
    const QuarloGood* good = model->GetBuyInGood();
    return good != nullptr && good->TypeCode() == ENERGY_GOOD ? good->Quantity : 0;
}

}  // namespace

engine::Event<>& GondelMatchmakingStep::OnMatchmakingStepDone() {
    return Statics().onMatchmakingStepDone;
}

GondelMatchmakingStep::PlayerAndTableHook& GondelMatchmakingStep::PlayerAndTableData() {
    return Statics().playerAndTableData;
}

void GondelMatchmakingStep::InitStep(IGameDataProvider* context) {
    MatchmakingStep::InitStep(context);
    // Subscribed here and not in StartBody, so both handlers stand before the request that they
    // answer is sent.
    StartGameCommand::StartGameReceivedFromServer().Add(this, &GondelMatchmakingStep::G1Returned);
    StartRoundCommand::OnCommandReceived().Add(this, &GondelMatchmakingStep::RoundCommandArrived);
}

engine::Task<void> GondelMatchmakingStep::StartStep(IGameDataProvider* /*context*/) {
    return Run(&GondelMatchmakingStep::StartBody, this);
}

engine::Task<void> GondelMatchmakingStep::StartBody() {
    SocketCommunicationService* service = TableSocketService();
    DataProviderLoggerExtension::LogData(DataProvider(), LogDataInformationFlag::NoAdditions,
                                         "MatchMaking Started");
    if (!IsConnected(service)) {
        engine::Task<bool> wait = WaitUntilConnected(service);
        const bool connected = co_await TaskUtils::DoTask(
            std::move(wait), "WaitUntil(socket connected) matchmaking", TaskType::Core);
        if (!connected) {
            QuarloLogger::Error("Matchmaking failed due to socket connection failure");
            ReturnToLobby();
            // Completing here would let the match's next step run, so the start is held open
            // instead.
            co_await StayUntilTheTableGoes();
            co_return;
        }
        // The wait may have lasted many frames, so the pointer from before it is not used again.
        service = TableSocketService();
    }
    if (service != nullptr)
        service->OnClientConnectionChange().Add(
            this, &GondelMatchmakingStep::OnSocketConnectionStatusChanged);
    // Lost again before "L1": no game is known yet, so this is a loss
    // before "G1" like any other.
    if (!IsConnected(service))
        ReturnToLobby();
    else
        co_await SendFindGameCommand();
    // Tested after the request because the player can be sent to the lobby while it is awaited, by
    // a socket loss for example. The release below is reached only when that did not happen.
    if (m_returnedToLobby) {
        co_await StayUntilTheTableGoes();
        co_return;
    }
    SetRelease(true);
}

engine::Task<void> GondelMatchmakingStep::StayUntilTheTableGoes() {
    // The condition never holds and no time limit is given, unlike in WaitUntilConnected, so the
    // wait cannot finish by itself.
    co_await engine::WaitUntil([] { return false; });
}

engine::Task<void> GondelMatchmakingStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    auto base = MatchmakingStep::Reconnect(std::move(dto));
    co_await base;
    SendGameStartAnalytics();
}

void GondelMatchmakingStep::DestroyImmediate(const std::any& context) {
    m_returnedToLobby = true;
    UnsubscribeEvents();
    MatchmakingStep::DestroyImmediate(context);
}

GondelMatchmakingStep::PlayerAndTable GondelMatchmakingStep::GetPlayerAndTableData() {
    const PlayerAndTableHook& hook = PlayerAndTableData();
    return hook ? hook() : PlayerAndTable{nullptr, nullptr};
}

void GondelMatchmakingStep::GetDataFromMMGameItem() {
    // The framework's part goes first, since the presenter it deals with is read right after.
    MatchmakingStep::GetDataFromMMGameItem();
    _gondelMatchMakingPresenter = dynamic_cast<GondelMatchMakingPresenter*>(MatchMakingPresenter());
}

void GondelMatchmakingStep::ReturnToLobby() {
    // The order matters: the flag tells running waits that the match is left, and the handlers are
    // removed before the lobby is asked for, so a disconnect caused by leaving does not come back
    // here through OnSocketConnectionStatusChanged.
    m_returnedToLobby = true;
    UnsubscribeEvents();
    ClearKeyedAsset();
    if (SocketCommunicationService* service = TableSocketService())
        service->BackToLobbyRequested();
}

// Runs from ReturnToLobby and from DestroyImmediate. G1Returned and RoundCommandArrived drop their
// own subscriptions earlier, so a removal here may find nothing left to remove.
void GondelMatchmakingStep::UnsubscribeEvents() {
    MatchmakingStep::UnsubscribeEvents();
    RemoveConnectionHandler();
    StartGameCommand::StartGameReceivedFromServer().Remove(this,
                                                           &GondelMatchmakingStep::G1Returned);
    StartRoundCommand::OnCommandReceived().Remove(this,
                                                  &GondelMatchmakingStep::RoundCommandArrived);
}

void GondelMatchmakingStep::RemoveConnectionHandler() {
    if (SocketCommunicationService* service = TableSocketService())
        service->OnClientConnectionChange().Remove(
            this, &GondelMatchmakingStep::OnSocketConnectionStatusChanged);
}

void GondelMatchmakingStep::G1Returned(std::shared_ptr<DTO> dto) {
    SendGameStartAnalytics();
    // A message of another type casts to null, and a record with null game data counts as no game
    // when the socket is lost.
    if (IGameDataProvider* record = DataProvider())
        record->SetGameData(std::dynamic_pointer_cast<GondelStartGameCommandDTO>(dto));
    // One start message is enough: a repeated one must not charge the energy again or restart the
    // sound.
    StartGameCommand::StartGameReceivedFromServer().Remove(this,
                                                           &GondelMatchmakingStep::G1Returned);
    if (QuarloAudioController* audio = QO::C().Audio()) {
        audio->StopAllMusic();
        audio->PlaySound(OPPONENT_FOUND_SOUND);
    }
    if (const int64_t energy = EnergyBuyIn(); energy != 0)
        if (QuarloPlatformUserModel* user = QO::M().User())
            user->AddEnergy(-energy);
    // Comes last, so the game commands let through from here on find the game data already set.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "G1Returned");
}

void GondelMatchmakingStep::RoundCommandArrived(std::shared_ptr<DTO> /*dto*/) {
    // Only the first round command ends matchmaking; later ones belong to the rounds.
    StartRoundCommand::OnCommandReceived().Remove(this,
                                                  &GondelMatchmakingStep::RoundCommandArrived);
    // From here on a socket loss is no longer this step's to handle.
    RemoveConnectionHandler();
    // Raised before the clip's delay, so listeners such as GondelLoadPlayersGameStep can prepare
    // while the animation plays.
    ActionUtilities::SafeInvoke(OnMatchmakingStepDone());
    engine::Forget(Run(&GondelMatchmakingStep::RoundCommandBody, this),
                   "GondelMatchmakingStep.RoundCommandArrived");
}

engine::Task<void> GondelMatchmakingStep::RoundCommandBody() {
    // The opponent-found animation mostly plays before the table shows.
    if (_oppFoundMatchmakingClip.name.empty()) {
        QuarloLogger::Warn("Matchmaking: no opponent-found clip, the table shows at once");
    } else {
        // The cast cuts off the fraction: a clip of 2 s gives 1.39999998 s and so a wait of 1399
        // ms.
        const double seconds =
            static_cast<double>(_oppFoundMatchmakingClip.length) * PERCENT_FROM_MM_CLIP_TO_WAIT;
        const auto wait = std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0));
        co_await TaskUtils::DoTask(engine::Delay(wait), "Delay(opponent found clip)",
                                   TaskType::Delay);
    }
    // "G2" stays locked: the round step releases it once it took the round.
    ClearKeyedAsset();
}

void GondelMatchmakingStep::OnSocketConnectionStatusChanged(bool isConnected) {
    if (isConnected)
        return;
    IGameDataProvider* record = DataProvider();
    const auto game = record != nullptr ? record->GameData() : nullptr;
    // A missing record, missing game data and an id of -1 all mean that there is no game to return
    // to, so they fall through to the lobby. An id of 42 starts the reconnect wait with that id.
    if (game && game->GameId != -1) {
        // Each failed attempt of the socket reports another loss: one wait
        // serves them all.
        if (m_tryingToReconnect)
            return;
        // Set before the coroutine starts, so a loss reported during its wait finds it.
        m_tryingToReconnect = true;
        engine::Forget(Run(&GondelMatchmakingStep::TryReconnectingToGame, this,
                           TableSocketService(), game->GameId),
                       "GondelMatchmakingStep.TryReconnectingToGame");
        return;
    }
    ReturnToLobby();
}

engine::Task<void> GondelMatchmakingStep::TryReconnectingToGame(SocketCommunicationService* service,
                                                                int32_t gameId) {
    const engine::Ref<SocketCommunicationService> watched(service);
    engine::Task<bool> wait = WaitUntilConnected(service);
    const bool connected = co_await TaskUtils::DoTask(
        std::move(wait), "WaitUntil(socket reconnected) matchmaking", TaskType::Core);
    // Cleared ahead of every exit below, so a later loss can start a new wait.
    m_tryingToReconnect = false;
    // The match may have been left during the wait; asking for the game or the lobby now would act
    // on a match already given up.
    if (m_returnedToLobby)
        co_return;
    // The service can go between the last test and this point, so the Ref is checked besides the
    // result.
    if (connected && watched) {
        // The match director already asks for the game when the service
        // knows it: one "G8" per reconnection.
        if (!watched->RequestsReconnectWhenBack())
            watched->SendReconnectCommand(std::to_string(gameId));
        co_return;
    }
    QuarloLogger::Debug(
        "Matchmaking - Failed to reconnect to socket after lost connection, going back to lobby");
    ReturnToLobby();
}

void GondelMatchmakingStep::SendGameStartAnalytics() {
    // Not awaited, so a slow tracking request delays neither G1Returned nor Reconnect.
    engine::Forget(TrackGameStart(), "GondelMatchmakingStep.SendGameStartAnalytics");
}
