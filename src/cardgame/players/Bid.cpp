/*
 * Runs one bid: it shows a picker to the client's own player or a timer for an opponent, sends the
 * chosen value and takes the display down when the server's bid command arrives. StartBid starts
 * the display as a forgotten task and returns the gate, so the caller waits for the bid and not
 * for the asset. Both kinds of display share _currentBidGameItem, which is emptied before a new
 * one is loaded. The blocked value from one answer is kept for the next picker and dropped once a
 * bid is sent.
 */
#include "cardgame/players/Bid.h"
#include "cardgame/players/Held.h"

#include <utility>

#include "cardgame/messages/BidCommand.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/BidTimerPresenter.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/players/PlayerBidPresenter.h"
#include "cardgame/records/BidCommandDTO.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

// Waits on the bid's own condition instead of on the display tasks, which may finish long before
// the bid does.
engine::Task<void> Gate(Bid* bid) {
    engine::Task<bool> met = engine::WaitUntil([bid] { return bid->IsConditionMet(); });
    co_await met;
}

void ReleaseGameQueue(const char* reason) {
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, reason);
}

}  // namespace

engine::Task<void> Bid::StartBid(IPlayer* player, IGameDataProvider* gameDataProvider,
                                 std::shared_ptr<StartTurnCommandDTO> turnDto, int32_t bidTime,
                                 int32_t remainingTime) {
    // Cleared before the gate task is made, since DestroyBid left it true at the end of the
    // previous bid.
    Release = false;
    _gameDataProvider = gameDataProvider;
    BidCommand::OnBidCommandReceivedFromServer().Add(this, &Bid::OnBidEnd);
    CallPlayersActiveAnimations(player);
    if (player != nullptr && player->IsClient()) {
        player->DisablePlayableDeck();
        std::shared_ptr<StartRoundCommandDTO> round =
            gameDataProvider != nullptr ? gameDataProvider->RoundData() : nullptr;
        engine::Forget(Run(&Bid::HandleClientBid, this, player, std::move(turnDto),
                           std::move(round), bidTime, remainingTime),
                       "Bid.HandleClientBid");
    } else {
        IPlayerDirector* players =
            gameDataProvider != nullptr ? gameDataProvider->PlayerDirector() : nullptr;
        // While an opponent bids, the client's deck is made playable, the reverse of the client's
        // own bid. The any carries a std::string, so a reader has to cast to exactly that type.
        if (IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr)
            client->EnablePlayableDeck(std::any(std::string()));
        engine::Forget(Run(&Bid::HandleOpponentBid, this, bidTime, remainingTime),
                       "Bid.HandleOpponentBid");
    }
    return TaskUtils::DoTask(Run(&Gate, this), "Await Gate Bid", TaskType::Core);
}

engine::Task<void> Bid::HandleClientBid(IPlayer* player,
                                        std::shared_ptr<StartTurnCommandDTO> turnDto,
                                        std::shared_ptr<StartRoundCommandDTO> roundDto,
                                        int32_t bidTime, int32_t remainingTime) {
    DestroyCurrentObject();
    // The seat across the load: a reconnect may rebuild it meanwhile.
    const Held<IPlayer> seat(player);
    engine::GameObject* picker = co_await TaskUtils::DoTask(GetBidObject(_playerBidAsset),
                                                            "GetBidObject", TaskType::General);
    // The pointer from before the await may be dead by now, so it is replaced before anything uses
    // it.
    player = seat.Get();
    // Stored before the presenter is checked, so that DestroyCurrentObject can still remove a
    // picker that turns out to have none.
    _currentBidGameItem = engine::Ref<engine::GameObject>(picker);
    PlayerBidPresenter* presenter =
        picker != nullptr ? picker->GetComponentInChildren<PlayerBidPresenter>() : nullptr;
    _playerBidPresenter = engine::Ref<PlayerBidPresenter>(presenter);
    if (presenter == nullptr) {
        DebugLogUtils::Log("Cant fetch PlayerBidPresenter", LoggingLevel::Debug);
        co_return;
    }
    presenter->SetupBidView(player, std::move(turnDto), std::move(roundDto), bidTime, remainingTime,
                            _blockedBid);
    presenter->OnBidSelected.Resubscribe(this, &Bid::BidSelected);
    // The queue is released only after SetupBidView and the subscription, so the Game commands
    // that follow meet a finished picker.
    ReleaseGameQueue("HandleClientBid");
}

engine::Task<void> Bid::HandleOpponentBid(int32_t bidTime, int32_t remainingTime) {
    DestroyCurrentObject();
    engine::GameObject* timer = co_await TaskUtils::DoTask(GetBidObject(_opponentBidAsset),
                                                           "GetBidObject", TaskType::General);
    _currentBidGameItem = engine::Ref<engine::GameObject>(timer);
    BidTimerPresenter* presenter =
        timer != nullptr ? timer->GetComponentInChildren<BidTimerPresenter>() : nullptr;
    if (presenter == nullptr) {
        DebugLogUtils::Log("Cant fetch BidTimerPresenter", LoggingLevel::Debug);
        co_return;
    }
    presenter->SetupBidView(bidTime, remainingTime);
    ReleaseGameQueue("HandleOpponentBid");
}

// The asset ref is taken by value: the coroutine keeps its own copy in its frame, whereas a
// reference could dangle across the co_await.
engine::Task<engine::GameObject*> Bid::GetBidObject(engine::AssetRef<engine::Template> asset) {
    std::shared_ptr<engine::Template> loaded =
        co_await TaskUtils::DoTask(KeyedAssetsUtils::LoadKeyedAssetReference(asset),
                                   "LoadKeyedAssetReference inside bid", TaskType::LoadKeyedAsset);
    if (!loaded) {
        DebugLogUtils::Log("Cqnt load bid asset", LoggingLevel::Debug);
        co_return nullptr;
    }
    co_return loaded->Instantiate(CameraService::CurrentCanvasTransform(RenderModeType::Default));
}

// The handler is removed before the value is sent, so a second pick on the same picker reaches
// nobody and one picker sends one bid.
void Bid::BidSelected(int32_t value, IPlayer* player) {
    if (PlayerBidPresenter* presenter = _playerBidPresenter.Get())
        presenter->OnBidSelected.Remove(this, &Bid::BidSelected);
    SendBid(value, player);
}

// The value travels inside a composite parameter: a bid of 4 becomes a list with one composite
// that holds 4. The player is not part of the message.
void Bid::SendBid(int32_t value, IPlayer* /*player*/) {
    auto bid = std::make_shared<CompositeParam>();
    bid->AddValueParam(value);
    ParamList parameters{bid};
    if (ServiceProvider* provider = ServiceProvider::Instance();
        provider != nullptr && provider->SocketCommunicationService)
        provider->SocketCommunicationService->Send(
            SocketCommunicationService::GetMMEssageFromParameters(&parameters, "T1"));
    _blockedBid.reset();
}

void Bid::CallPlayersActiveAnimations(IPlayer* /*player*/) {}

void Bid::OnBidEnd(std::shared_ptr<DTO> dto) {
    // A null dto or one of another type leaves the blocked value as it was, yet the bid still
    // ends.
    if (const auto* answer = dynamic_cast<const BidCommandDTO*>(dto.get())) {
        const int32_t blocked = answer->BidData.BlockedBid;
        // -1 stands for no blocked bid: -1 gives an empty optional and 3 gives 3, while 0 is kept
        // as a real blocked value.
        _blockedBid = blocked == -1 ? std::nullopt : std::optional<int32_t>(blocked);
    }
    DestroyBid();
    ReleaseGameQueue("OnBidEnd");
}

void Bid::DestroyBid() {
    // When OnBidEnd is the caller, this removes the handler while its own event is being raised,
    // so the event has to allow that.
    BidCommand::OnBidCommandReceivedFromServer().Remove(this, &Bid::OnBidEnd);
    DestroyCurrentObject();
    Release = true;
}

void Bid::DestroyCurrentObject() {
    if (engine::GameObject* shown = _currentBidGameItem.Get())
        engine::Destroy(shown);
    _currentBidGameItem = engine::Ref<engine::GameObject>();
}

void Bid::Destroyed() {
    // The picker is an object of its own under the canvas and the command event is class-wide, so
    // both can outlive this component and would call into it afterwards.
    if (PlayerBidPresenter* presenter = _playerBidPresenter.Get())
        presenter->OnBidSelected.Remove(this, &Bid::BidSelected);
    BidCommand::OnBidCommandReceivedFromServer().Remove(this, &Bid::OnBidEnd);
}
