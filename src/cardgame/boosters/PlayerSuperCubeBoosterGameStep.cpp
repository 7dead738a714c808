/*
 * Runs the booster bar from server messages. InitStep stores the record and subscribes the
 * handlers, so it has to run before a bar can be built. Either StartStep or a bar status then
 * leads to CreatePresenterAndLoadData, which loads the template, waits for the container and
 * connects the presenter's events. Code that touches the bar asks Presenter() and carries on
 * without it when it is null. A choice in the overlay travels from RequestBoosterFromServer to
 * ShowBoosterReceived, and a play from CallPlayCardBoosterCommand to PlayReplyBody, which hands
 * the Game queue back at its end.
 */
#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "cardgame/boosters/BoosterStepUtils.h"
#include "cardgame/boosters/IPlayerSuperCubePresenter.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/ActivateBoosterCommand.h"
#include "cardgame/messages/BoosterBarStatusCommand.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/PlayBoosterCommand.h"
#include "cardgame/messages/PreGameBoostersCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "cardgame/records/Card.h"
#include "cardgame/records/PreGameBoostersCommandDTO.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/SimpleParam.h"

namespace {

// Empty types used only as keys. OverlayTag and SuperCubePlayTag both stand beside an Event<bool>;
// with one shared tag their accessors would call the very same GetOrCreate and so share one event.
struct OverlayTag {};
struct SuperCubePlayTag {};
struct PlayableBoosterTag {};
struct PreGameControllerTag {};

// A null list means a command without parameters, as "B3" is sent. Without a socket service the
// command is dropped with a warning: it is not kept for later, and the caller gets no result to
// check.
void SendToServer(const ParamList* parameters, const char* code) {
    ServiceProvider* services = ServiceProvider::Instance();
    if (services == nullptr || !services->SocketCommunicationService) {
        DebugLogUtils::Log(
            std::string("PlayerSuperCubeBoosterGameStep: no socket service, ") + code + " not sent",
            LoggingLevel::Warn);
        return;
    }
    services->SocketCommunicationService->Send(
        SocketCommunicationService::GetMMEssageFromParameters(parameters, code));
}

}  // namespace

engine::Event<bool>& PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed() {
    return engine::WorldScoped<engine::Event<bool>, OverlayTag>::GetOrCreate();
}

engine::Event<bool>& PlayerSuperCubeBoosterGameStep::OnSuperCubePlay() {
    return engine::WorldScoped<engine::Event<bool>, SuperCubePlayTag>::GetOrCreate();
}

engine::Event<GondelHand>& PlayerSuperCubeBoosterGameStep::PlayableBoosterReceived() {
    return engine::WorldScoped<engine::Event<GondelHand>, PlayableBoosterTag>::GetOrCreate();
}

PlayerSuperCubeBoosterGameStep::PreGameControllerHook&
PlayerSuperCubeBoosterGameStep::HasPreGameController() {
    return engine::WorldScoped<PreGameControllerHook, PreGameControllerTag>::GetOrCreate();
}

// A subclass that overrides this without calling it leaves the source null;
// CreatePresenterAndLoadData checks for that before completing it.
void PlayerSuperCubeBoosterGameStep::Created() {
    _gettingPresenterCompletionSource = std::make_unique<engine::TaskCompletionSource<void>>();
}

void PlayerSuperCubeBoosterGameStep::InitStep(IGameDataProvider* context) {
    // Set before the subscriptions, because the handlers read the record through this field.
    _gameDataProvider = context;
    BoosterBarStatusCommand::OnBoosterBarStatusArrived().Resubscribe(
        this, &PlayerSuperCubeBoosterGameStep::BoosterBarDataUpdated);
    PreGameBoostersCommand::PreGameBoostersFromServer().Resubscribe(
        this, &PlayerSuperCubeBoosterGameStep::PreGameBoostersCommandArrived);
    EndGameCommand::EndGameReceivedFromServer().Resubscribe(
        this, &PlayerSuperCubeBoosterGameStep::EndGameArrived);
    StartTurnCommand::StartTurnReceivedFromServer().Resubscribe(
        this, &PlayerSuperCubeBoosterGameStep::StartTurnCommandArrived);
    // Despite the event's name this is the reply to a play. The reply to a choice has an event of
    // the same name on ActivateBoosterCommand, which is subscribed only when a request is made.
    PlayBoosterCommand::OnActivateBoosterCommandArrived().Resubscribe(
        this, &PlayerSuperCubeBoosterGameStep::RequestBoosterPlayV2FromServer);
}

engine::Task<void> PlayerSuperCubeBoosterGameStep::StartStep(IGameDataProvider* /*context*/) {
    // The lambda captures nothing and takes the step as a parameter. Parameters are copied into
    // the coroutine's frame, while captures would stay in the temporary lambda object, which is
    // gone once this statement ends.
    return Run(
        [](PlayerSuperCubeBoosterGameStep* self) -> engine::Task<void> {
            if (self->IsReconnecting())
                co_return;
            self->SubscribeToLockUnlockEvents();
            co_await self->CreatePresenterAndLoadData();
        },
        this);
}

// The raw pointer field is not reset when the bar object goes, so use this method rather than the
// field, and ask again after a co_await instead of keeping an earlier result.
IPlayerSuperCubePresenter* PlayerSuperCubeBoosterGameStep::Presenter() const {
    // The presenter lives on the bar object: gone with it.
    return _gameBoosterGO ? _playerSuperCubePresenter : nullptr;
}

// Null without a record or a player director, so callers test the result before asking whose seat
// it is.
IPlayer* PlayerSuperCubeBoosterGameStep::SeatAt(int32_t position) const {
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    return players != nullptr ? players->GetPlayerByPosition(position) : nullptr;
}

void PlayerSuperCubeBoosterGameStep::BoosterBarDataUpdated(std::shared_ptr<DTO> dto) {
    engine::Forget(Run(&PlayerSuperCubeBoosterGameStep::BarStatusBody, this, std::move(dto)),
                   "PlayerSuperCubeBoosterGameStep.BoosterBarDataUpdated");
}

engine::Task<void> PlayerSuperCubeBoosterGameStep::BarStatusBody(std::shared_ptr<DTO> dto) {
    const auto status = std::dynamic_pointer_cast<BoosterBarStatusCommandDTO>(std::move(dto));
    if (!status)
        co_return;
    // Stored before the bar is looked for: CreatePresenterAndLoadData returns at once while the
    // record has no bar data, so the first status would otherwise build nothing.
    if (_gameDataProvider != nullptr)
        _gameDataProvider->SetBoosterBarData(status);
    if (IPlayerSuperCubePresenter* presenter = Presenter()) {
        presenter->NewBoosterDataArrived(status);
        co_return;
    }
    // This can return with no bar, either because building failed or because another call is still
    // building it, hence the second Presenter() test. When this call does build the bar,
    // InitBoosters has already passed the record's data on, so the presenter has to accept
    // repeated data.
    co_await CreatePresenterAndLoadData();
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->NewBoosterDataArrived(status);
}

engine::Task<void> PlayerSuperCubeBoosterGameStep::CreatePresenterAndLoadData() {
    if (_gameDataProvider == nullptr || !_gameDataProvider->BoosterBarData() ||
        _didCreateBoostersMvp)
        co_return;
    // Set before the first wait so that overlapping calls build one bar. If StartStep is still
    // waiting for the container when a status arrives, the second call sees true and returns
    // immediately.
    _didCreateBoostersMvp = true;
    engine::GameObject* made = co_await TaskUtils::DoTask(InstantiatePlayerBoosters(),
                                                          "InstantiateGameBar", TaskType::General);
    _gameBoosterGO = engine::Ref<engine::GameObject>(made);
    if (made == nullptr) {
        // Lets a later status try again after a failed load or a container timeout.
        _didCreateBoostersMvp = false;
        DebugLogUtils::Log("PlayerSuperCubeBoosterGameStep: the booster bar was not instantiated",
                           LoggingLevel::Debug);
        co_return;
    }
    // The bar may be destroyed during this frame, so it is read again through the Ref instead of
    // through made. A bar that is gone gives null and ends in the same throw as a template without
    // the presenter.
    co_await engine::NextFrame();
    engine::GameObject* bar = _gameBoosterGO.Get();
    auto* presenter = bar != nullptr ? bar->GetComponent<IPlayerSuperCubePresenter>() : nullptr;
    if (presenter == nullptr)
        throw std::runtime_error("The booster bar template has no PlayerSuperCubePresenter");
    _playerSuperCubePresenter = presenter;
    presenter->SetGameDataInMvp(_gameDataProvider, this);
    // Completed before InitBoosters runs, so a waiter can count on the presenter being attached
    // but not on it having its data.
    if (_gettingPresenterCompletionSource)
        _gettingPresenterCompletionSource->TrySetResult();
    InitBoosters();
    presenter->OnOverlayOpenClosedRequested().Resubscribe(
        this, &PlayerSuperCubeBoosterGameStep::BoostersPlayRequested);
    presenter->OnBoosterChosen().Resubscribe(
        this, &PlayerSuperCubeBoosterGameStep::RequestBoosterFromServer);
}

// Null from either failure makes the caller clear its creation flag. The template is loaded first,
// so a missing one fails without waiting for the container, and the loading time does not count
// towards the 5 seconds.
engine::Task<engine::GameObject*> PlayerSuperCubeBoosterGameStep::InstantiatePlayerBoosters() {
    std::shared_ptr<engine::Template> bar = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_gameBoosters),
        "LoadKeyedAssetReference_gameBoosters", TaskType::LoadKeyedAsset);
    if (!bar) {
        DebugLogUtils::Log(
            "PlayerSuperCubeBoosterGameStep: the booster bar template returned "
            "null",
            LoggingLevel::Error);
        co_return nullptr;
    }
    engine::Task<engine::RectTransform*> wait = BoosterStepUtils::WaitForBoostersRect(
        _gameDataProvider, {}, engine::Seconds(TIMEOUT_FOR_GET_BOOSTERS_RECT),
        engine::TimeSource::Realtime, std::make_shared<bool>(true));
    engine::RectTransform* container = co_await wait;
    if (container == nullptr) {
        DebugLogUtils::Log("Timeout waiting for ViewDirector.GetBoostersRect to be available",
                           LoggingLevel::Error);
        co_return nullptr;
    }
    co_return bar->Instantiate(container);
}

// Reads the record at the moment of the call. A status that arrives while StartStep's creation is
// still waiting finds no presenter and is only stored; it reaches the bar here.
void PlayerSuperCubeBoosterGameStep::InitBoosters() {
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->NewBoosterDataArrived(
            _gameDataProvider != nullptr ? _gameDataProvider->BoosterBarData() : nullptr);
}

void PlayerSuperCubeBoosterGameStep::PreGameBoostersCommandArrived(std::shared_ptr<DTO> obj) {
    const PreGameControllerHook& preGame = HasPreGameController();
    // The hook is tested before it is called, because calling an empty std::function throws.
    if (!preGame || !preGame()) {
        DebugLogUtils::Log("PreGameBooster command arrived but PreGameController is null",
                           LoggingLevel::Error);
        return;
    }
    const auto record = std::dynamic_pointer_cast<PreGameBoostersCommandDTO>(std::move(obj));
    if (record && _gameDataProvider != nullptr)
        _gameDataProvider->SetCommandBoostersSelectedSymbol(record->BoostersSymbol);
}

// The message's content is ignored, so the button is locked whoever's turn begins; unlocking is
// left to the events the subclass subscribes to.
void PlayerSuperCubeBoosterGameStep::StartTurnCommandArrived(std::shared_ptr<DTO> /*dto*/) {
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->SetButtonLockState(false);
}

void PlayerSuperCubeBoosterGameStep::RequestBoosterFromServer(BaseCardPresenter* obj) {
    const ::Card* card = obj != nullptr ? obj->Card() : nullptr;
    if (card == nullptr) {
        DebugLogUtils::Log("PlayerSuperCubeBoosterGameStep: the chosen booster has no card",
                           LoggingLevel::Error);
        return;
    }
    // Subscribed before sending, so that the reply cannot come before its handler is in place.
    // Outside a request this step does not listen for these replies.
    ActivateBoosterCommand::OnActivateBoosterCommandArrived().Resubscribe(
        this, &PlayerSuperCubeBoosterGameStep::ShowBoosterReceived);
    ParamList parameters{std::make_shared<SimpleParam>(card->ToString())};
    SendToServer(&parameters, "B2");
}

void PlayerSuperCubeBoosterGameStep::ShowBoosterReceived(std::shared_ptr<DTO> obj) {
    // One reply answers one request.
    ActivateBoosterCommand::OnActivateBoosterCommandArrived().Remove(
        this, &PlayerSuperCubeBoosterGameStep::ShowBoosterReceived);
    // The subscription is already gone at this point, so a record of another type uses up the
    // request as well.
    auto record = std::dynamic_pointer_cast<ActivateBoosterCommandDTO>(std::move(obj));
    if (!record)
        return;
    engine::Forget(Run(&PlayerSuperCubeBoosterGameStep::ShowBoosterBody, this, std::move(record)),
                   "PlayerSuperCubeBoosterGameStep.ShowBoosterReceived");
}

engine::Task<void> PlayerSuperCubeBoosterGameStep::ShowBoosterBody(
    std::shared_ptr<ActivateBoosterCommandDTO> dto) {
    IPlayer* seat = SeatAt(dto->Position);
    // A position with no seat counts as not the client's: no balance is changed, but the booster
    // is still shown.
    const bool forClient = seat != nullptr && seat->IsClient();
    if (forClient && dto->Status != 0) {
        DebugLogUtils::Log(
            "PlayerSuperCubeBoosterGameStep: booster activation refused with "
            "status " +
                std::to_string(dto->Status) + ", nothing applied",
            LoggingLevel::Warn);
        if (IPlayerSuperCubePresenter* presenter = Presenter())
            presenter->CancelSelectionClicked();
        co_return;
    }
    // An empty list is an ordinary reply without a purchase. It is skipped here because
    // TryUpdatePlayerBalance would log it as an error.
    if (forClient && !dto->PostDirectExchangeGoodsBalanceList.Goods.empty())
        TryUpdatePlayerBalance(&dto->PostDirectExchangeGoodsBalanceList);
    LogData(*dto);
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        co_await TaskUtils::DoTask(presenter->ShowBoosterChosen(dto), "Chosen Boosters Task",
                                   TaskType::Core);
    // Raised only after the presentation above has finished, so listeners get the cards once the
    // chosen booster has been shown. Without a bar it is raised straight away.
    if (!dto->ActivateBoosterData.PlayableCards.IsEmpty())
        PlayableBoosterReceived().Invoke(dto->ActivateBoosterData.PlayableCards);
}

void PlayerSuperCubeBoosterGameStep::LogData(
    const ActivateBoosterCommandDTO& /*activateBoosterCommandDto*/) {}

void PlayerSuperCubeBoosterGameStep::CallPlayCardBoosterCommand(IPlayer* gondelClientPlayer) {
    // The button and the deck are blocked before the command goes out, so the client cannot start
    // another play while the reply is pending. A refusal undoes this through
    // CancelSelectionClicked in PlayReplyBody.
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->SetButtonLockState(false);
    if (gondelClientPlayer != nullptr)
        gondelClientPlayer->DisablePlayableDeck();
    SendToServer(nullptr, "B3");
}

void PlayerSuperCubeBoosterGameStep::RequestBoosterPlayV2FromServer(std::shared_ptr<DTO> dto) {
    auto record = std::dynamic_pointer_cast<ActivateBoosterCommandDTO>(std::move(dto));
    if (!record)
        return;
    engine::Forget(Run(&PlayerSuperCubeBoosterGameStep::PlayReplyBody, this, std::move(record)),
                   "PlayerSuperCubeBoosterGameStep.RequestBoosterPlayV2FromServer");
}

// The branches fall through instead of returning, because the Game queue is released on the last
// line. An early return added for a refusal or a missing bar would leave the queue held.
engine::Task<void> PlayerSuperCubeBoosterGameStep::PlayReplyBody(
    std::shared_ptr<ActivateBoosterCommandDTO> dto) {
    IPlayer* seat = SeatAt(dto->Position);
    if (seat != nullptr && seat->IsClient()) {
        IPlayerSuperCubePresenter* presenter = Presenter();
        if (dto->Status != 0) {
            DebugLogUtils::Log(
                "PlayerSuperCubeBoosterGameStep: booster play refused with "
                "status " +
                    std::to_string(dto->Status) + ", nothing applied",
                LoggingLevel::Warn);
            if (presenter != nullptr)
                presenter->CancelSelectionClicked();
        } else {
            if (!dto->PostDirectExchangeGoodsBalanceList.Goods.empty())
                TryUpdatePlayerBalance(&dto->PostDirectExchangeGoodsBalanceList);
            // No subscriber on OnCardPlayed means card play is closed. The event goes out before
            // the throw, so that play can be reopened before the card lands and its being played
            // is heard.
            if (BaseCardPresenter::OnCardPlayed().Empty())
                OnSuperCubePlay().Invoke(false);
            // Awaited so that the next Game command does not start while the card is still being
            // thrown.
            if (presenter != nullptr)
                co_await presenter->ThrowCardStraightAwayRequested(
                    dto->ActivateBoosterData.ActivatedBooster);
        }
    } else {
        // The opponent's booster: a hidden card in their hand.
        if (seat != nullptr)
            seat->ReceiveTableObject(::Card());
        // Leaves one frame between the hidden card and the next Game command. An unknown seat gets
        // no card but takes the same path.
        co_await engine::NextFrame();
    }
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(
        QueueTypes::Game, "RequestBoosterPlayV2FromServer");
}

bool PlayerSuperCubeBoosterGameStep::TryUpdatePlayerBalance(const QuarloGoodsList* goodsList) {
    return BoosterStepUtils::TryUpdatePlayerBalance(
        goodsList,
        "PlayerSuperCubeBoosterGameStep: goodsList is null or empty, can't update "
        "balances");
}

// Makes the lock subscription that StartStep skips while reconnecting. It does not create the bar:
// if there is none yet, a bar status has to bring it.
engine::Task<void> PlayerSuperCubeBoosterGameStep::Reconnect(
    std::shared_ptr<ReconnectCommandDTO> /*dto*/) {
    SubscribeToLockUnlockEvents();
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->CancelSelectionClicked();
    co_return;
}

void PlayerSuperCubeBoosterGameStep::EndGameArrived(std::shared_ptr<DTO> /*obj*/) {
    ClearBoosters();
}

// The bar object and the creation flag stay as they are; only the presenter's content is cleared.
// Afterwards no bar status is heard until InitStep subscribes again.
void PlayerSuperCubeBoosterGameStep::ClearBoosters() {
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->Clear();
    UnsubscribeFromEvents();
}

// Runs at the end of the game and again on destruction, so it has to work when the handlers are
// already gone. ShowBoosterReceived is not among them: a choice still awaiting its reply at the
// end of the game is answered as usual, and only Destroyed drops it.
void PlayerSuperCubeBoosterGameStep::UnsubscribeFromEvents() {
    PlayBoosterCommand::OnActivateBoosterCommandArrived().Remove(
        this, &PlayerSuperCubeBoosterGameStep::RequestBoosterPlayV2FromServer);
    BoosterBarStatusCommand::OnBoosterBarStatusArrived().Remove(
        this, &PlayerSuperCubeBoosterGameStep::BoosterBarDataUpdated);
    EndGameCommand::EndGameReceivedFromServer().Remove(
        this, &PlayerSuperCubeBoosterGameStep::EndGameArrived);
    StartTurnCommand::StartTurnReceivedFromServer().Remove(
        this, &PlayerSuperCubeBoosterGameStep::StartTurnCommandArrived);
    PreGameBoostersCommand::PreGameBoostersFromServer().Remove(
        this, &PlayerSuperCubeBoosterGameStep::PreGameBoostersCommandArrived);
    // The presenter's events belong to the bar, so once the bar is gone there is nothing left to
    // detach from.
    if (IPlayerSuperCubePresenter* presenter = Presenter()) {
        presenter->OnBoosterChosen().Remove(
            this, &PlayerSuperCubeBoosterGameStep::RequestBoosterFromServer);
        presenter->OnOverlayOpenClosedRequested().Remove(
            this, &PlayerSuperCubeBoosterGameStep::BoostersPlayRequested);
    }
}

void PlayerSuperCubeBoosterGameStep::Destroyed() {
    UnsubscribeFromEvents();
    // A reply still awaited must not reach a destroyed step.
    ActivateBoosterCommand::OnActivateBoosterCommandArrived().Remove(
        this, &PlayerSuperCubeBoosterGameStep::ShowBoosterReceived);
}
