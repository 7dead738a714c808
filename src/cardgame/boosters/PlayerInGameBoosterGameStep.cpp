/*
 * Connects server commands, table events and booster taps to the in-game booster panel, which it
 * creates on demand. A status record is stored in the match record and then either updates the
 * panel or starts loading one; Presenter() is the gate to that panel, so calls to it are skipped
 * while none exists. A tap locks the deck and the buttons and sends a request, and the server's
 * reply is what changes the stock and plays the card. InitStep has to run before the step hears
 * anything, and Destroyed stops the loading and removes the listeners.
 */
#include "cardgame/boosters/PlayerInGameBoosterGameStep.h"

#include <any>
#include <string>
#include <utility>

#include "cardgame/boosters/BoosterStepUtils.h"
#include "cardgame/boosters/IPlayerInGameBoosterPresenter.h"
#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/boosters/InGameBoostersDirectExchangeEvents.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/HintController.h"
#include "cardgame/cards/PlayCard.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/InGameBoosterStatusCommand.h"
#include "cardgame/messages/PlayBoosterInGameCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/BoostersInGameStatusCommandDTO.h"
#include "cardgame/records/PlayInGameBoosterCommandDTO.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/kinds/GoodGameItem.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/SimpleParam.h"

namespace {

// Empty types used only as keys, so that each of the two events below has its own world-scoped
// instance.
struct PlayFromServerTag {};
struct BoostersPlayTag {};

const char* const kStep = "PlayerInGameBoosterGameStep";

}  // namespace

engine::Event<bool>& PlayerInGameBoosterGameStep::OnInGameBoostersPlayFromServer() {
    return engine::WorldScoped<engine::Event<bool>, PlayFromServerTag>::GetOrCreate();
}

// Raised on a tap before the request is sent, so subscribers hear of the attempt and not of the
// server's approval.
engine::Event<>& PlayerInGameBoosterGameStep::OnInGameBoostersPlay() {
    return engine::WorldScoped<engine::Event<>, BoostersPlayTag>::GetOrCreate();
}

void PlayerInGameBoosterGameStep::InitStep(IGameDataProvider* context) {
    // Further calls do nothing, so the tracking reset, the subscriptions and the hint registration
    // are not repeated.
    if (m_initialised)
        return;
    m_initialised = true;
    _gameDataProvider = context;
    if (context == nullptr) {
        DebugLogUtils::Log("PlayerInGameBoosterGameStep: Context is not IGameDataProvider",
                           LoggingLevel::Error);
        return;
    }
    // Done before the listeners are set, so no status record handled by this step can show a
    // booster whose entry animation is then forgotten.
    InGameBoosterItemView::ResetEntryAnimationTracking();
    SetEventListeners();
    RegisterWithHintController();
}

// Keep this list and RemoveEventListeners in step: a handler added here needs its removal there,
// or the event would still refer to the step after its destruction.
void PlayerInGameBoosterGameStep::SetEventListeners() {
    InGameBoosterStatusCommand::OnCommandReceived().Resubscribe(
        this, &PlayerInGameBoosterGameStep::InGameBoosterStatusCommandArrived);
    EndGameCommand::EndGameReceivedFromServer().Resubscribe(
        this, &PlayerInGameBoosterGameStep::EndGameCommandArrived);
    InGameBoosterItemView::OnInGameBoosterClicked().Resubscribe(
        this, &PlayerInGameBoosterGameStep::HandleInGameBoosterClicked);
    PlayBoosterInGameCommand::OnPlayBoosterInGameCommandArrived().Resubscribe(
        this, &PlayerInGameBoosterGameStep::HandleInGameBoosterResponse);
    StartTurnCommand::StartTurnReceivedFromServer().Resubscribe(
        this, &PlayerInGameBoosterGameStep::StartTurnCommandArrived);
    // A direct exchange shares the tap's handler, so it locks the panel and sends the same request
    // as a tap on a booster in stock.
    InGameBoostersDirectExchangeEvents::BoosterRequestedByDirectExchange().Resubscribe(
        this, &PlayerInGameBoosterGameStep::HandleInGameBoosterClicked);
    // The goods controller's event outlives the world's events: held by id
    // so that the destruction removes it.
    auto& goodsAdded = QO::C().Goods().OnGoodsAdd;
    // Removing the previous id first keeps a repeated call from leaving two subscriptions, which
    // would count added goods twice.
    goodsAdded.Remove(m_goodsAdded);
    m_goodsAdded = goodsAdded.Add(this, &PlayerInGameBoosterGameStep::GoodsAdded);
    SubscribeToLockUnlockEvents();
}

void PlayerInGameBoosterGameStep::SubscribeToLockUnlockEvents() {
    // A card being played locks the boosters and PlayCardAvailable frees them, so a booster and a
    // card are not started at the same time.
    PlayCard::StartPlayChosenCard().Resubscribe(this,
                                                &PlayerInGameBoosterGameStep::LockButtonRequested);
    PlayCard::PlayCardAvailable().Resubscribe(this,
                                              &PlayerInGameBoosterGameStep::UnLockButtonRequested);
}

void PlayerInGameBoosterGameStep::RemoveEventListeners() {
    InGameBoosterStatusCommand::OnCommandReceived().Remove(
        this, &PlayerInGameBoosterGameStep::InGameBoosterStatusCommandArrived);
    EndGameCommand::EndGameReceivedFromServer().Remove(
        this, &PlayerInGameBoosterGameStep::EndGameCommandArrived);
    InGameBoosterItemView::OnInGameBoosterClicked().Remove(
        this, &PlayerInGameBoosterGameStep::HandleInGameBoosterClicked);
    PlayBoosterInGameCommand::OnPlayBoosterInGameCommandArrived().Remove(
        this, &PlayerInGameBoosterGameStep::HandleInGameBoosterResponse);
    StartTurnCommand::StartTurnReceivedFromServer().Remove(
        this, &PlayerInGameBoosterGameStep::StartTurnCommandArrived);
    InGameBoostersDirectExchangeEvents::BoosterRequestedByDirectExchange().Remove(
        this, &PlayerInGameBoosterGameStep::HandleInGameBoosterClicked);
    // The id is cleared after removal, so calling this again does not remove the same subscription
    // twice.
    if (m_goodsAdded) {
        QO::C().Goods().OnGoodsAdd.Remove(m_goodsAdded);
        m_goodsAdded = {};
    }
    PlayCard::StartPlayChosenCard().Remove(this, &PlayerInGameBoosterGameStep::LockButtonRequested);
    PlayCard::PlayCardAvailable().Remove(this, &PlayerInGameBoosterGameStep::UnLockButtonRequested);
}

void PlayerInGameBoosterGameStep::Destroyed() {
    *m_alive = false;
    // The alive flag is already false at this point, so a creation coroutine woken by the
    // cancellation sees that the step is gone and keeps away from its fields.
    m_destroyed.Cancel();
    RemoveEventListeners();
}

::HintController* PlayerInGameBoosterGameStep::Hints() const {
    // Read from the match record on each call and not kept, so callers must handle null before
    // InitStep or when the match has no hint controller.
    return _gameDataProvider != nullptr ? _gameDataProvider->HintController() : nullptr;
}

void PlayerInGameBoosterGameStep::RegisterWithHintController() {
    ::HintController* hints = Hints();
    // A refusal is only logged; the step goes on working without hints being driven through it.
    if (hints != nullptr && hints->SetBoosterGameStep(this))
        DebugLogUtils::Log(
            "PlayerInGameBoosterGameStep: Successfully registered with "
            "GondelHintController");
    else
        DebugLogUtils::Log(
            "PlayerInGameBoosterGameStep: HintController is not a "
            "GondelHintController or is null");
}

// Ask again after each await instead of keeping the pointer, because the panel can be destroyed
// while a coroutine is suspended.
IPlayerInGameBoosterPresenter* PlayerInGameBoosterGameStep::Presenter() const {
    // The presenter lives on the panel object: gone with it.
    return _inGameBoosterGo ? _playerInGameBoosterPresenter : nullptr;
}

bool PlayerInGameBoosterGameStep::ShouldCreateInGameBoosters(const DTO* statusRecord) {
    // The cast also covers a null or foreign record: both give null and therefore false.
    const auto* status = dynamic_cast<const BoostersInGameStatusCommandDTO*>(statusRecord);
    if (status == nullptr || !status->InGameBoostersData)
        return false;
    // One booster that is not hidden is enough: Hide and Locked give true, while Hide and Hide, or
    // an empty list, give false.
    for (const InGameBoosterData& booster : status->InGameBoostersData->Boosters)
        if (booster.BoosterViewStatus != InGameBoosterViewStatus::Hide)
            return true;
    return false;
}

void PlayerInGameBoosterGameStep::InGameBoosterStatusCommandArrived(std::shared_ptr<DTO> obj) {
    const auto status = std::dynamic_pointer_cast<BoostersInGameStatusCommandDTO>(obj);
    if (!status) {
        DebugLogUtils::Log(
            "PlayerInGameBoosterGameStep boostersInGameStatusCommand did not send a "
            "BoostersInGameStatusCommandDTO");
        return;
    }
    // Stored before the visibility check, so the match record has the new data even when no panel
    // is wanted, and a panel still loading finds it there once it is ready.
    if (_gameDataProvider != nullptr)
        _gameDataProvider->SetInGameBoostersData(status->InGameBoostersData);
    if (!ShouldCreateInGameBoosters(status.get()))
        return;
    if (IPlayerInGameBoosterPresenter* presenter = Presenter()) {
        presenter->UpdateBoosterData(status->InGameBoostersData);
        return;
    }
    // Started without waiting, as loading takes several steps; the token lets Destroyed call it
    // off.
    engine::Forget(CreatePresenterAndLoadData(m_destroyed.Token()),
                   "PlayerInGameBoosterGameStep.CreatePresenterAndLoadData");
}

engine::Task<void> PlayerInGameBoosterGameStep::CreatePresenterAndLoadData(
    engine::CancellationToken ct) {
    if (_gameDataProvider == nullptr || !_gameDataProvider->InGameBoostersData() ||
        _didCreateBoostersMvp) {
        DebugLogUtils::Log(
            "PlayerInGameBoosterGameStep: InGameBoostersData is null or MVP already created");
        co_return;
    }
    // Set before the first await. If a second status arrives while the panel loads, Presenter() is
    // still null and this coroutine is started again, but the flag turns it away, so only one
    // panel is made.
    _didCreateBoostersMvp = true;
    // The coroutine holds its own share of the flag, so it can still be read after the step is
    // destroyed; members may be touched after an await only when it is true.
    const std::shared_ptr<bool> alive = m_alive;
    engine::GameObject* made = co_await TaskUtils::DoTask(
        InstantiateInGameBoosters(ct), "InstantiateInGameBoosters", TaskType::General);
    if (!*alive) {
        // Made after the component went: nobody else will remove it.
        if (made != nullptr)
            engine::Destroy(made);
        co_return;
    }
    _inGameBoosterGo = engine::Ref<engine::GameObject>(made);
    if (made == nullptr) {
        // Lowering the flag lets the next status record try again after a failed load or a
        // timeout.
        _didCreateBoostersMvp = false;
        DebugLogUtils::Log(
            "PlayerInGameBoosterGameStep: Failed to instantiate the in-game "
            "boosters object");
        co_return;
    }
    // A local reference, because the member must not be read once the step is gone; it also gives
    // null if something else destroyed the panel during the frame's wait.
    const engine::Ref<engine::GameObject> panel(made);
    co_await engine::NextFrame();
    if (!*alive || ct.IsCancellationRequested()) {
        if (engine::GameObject* left = panel.Get())
            engine::Destroy(left);
        // With the step still alive, the clearing also resets the member reference and the
        // creation flag, so no field goes on describing the removed panel.
        if (*alive)
            ClearInGameBoosters();
        co_return;
    }
    auto* presenter = made->GetComponent<IPlayerInGameBoosterPresenter>();
    if (presenter == nullptr) {
        DebugLogUtils::Log(
            "PlayerInGameBoosterGameStep: PlayerInGameBoosterPresenter component not found");
        _didCreateBoostersMvp = false;
        co_return;
    }
    _playerInGameBoosterPresenter = presenter;
    // Handing over the match record, and not a booster list captured at the start, makes the panel
    // show the newest data stored during the load.
    presenter->SetGameDataInMvp(_gameDataProvider);
}

engine::Task<engine::GameObject*> PlayerInGameBoosterGameStep::InstantiateInGameBoosters(
    engine::CancellationToken ct) {
    const std::shared_ptr<bool> alive = m_alive;
    std::shared_ptr<engine::Template> panel = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_inGameBoostersViewAssetRef),
        "LoadKeyedAssetReference_inGameBoostersViewAssetRef", TaskType::LoadKeyedAsset);
    // The template may finish loading after the step's destruction; leaving here keeps the code
    // below from reading _gameDataProvider on a dead object.
    if (!*alive)
        co_return nullptr;
    if (!panel) {
        DebugLogUtils::Log(
            "PlayerInGameBoosterGameStep: the in-game boosters template returned "
            "null",
            LoggingLevel::Error);
        co_return nullptr;
    }
    // The wait gets the token, the time limit and the alive flag, since the table may not have its
    // booster area yet; a null result stands for a timeout as well as for a cancellation.
    engine::Task<engine::RectTransform*> wait = BoosterStepUtils::WaitForBoostersRect(
        _gameDataProvider, ct, engine::Seconds(TIMEOUT_FOR_GET_BOOSTERS_RECT),
        engine::TimeSource::Scaled, alive);
    engine::RectTransform* container = co_await wait;
    if (container == nullptr) {
        // A cancellation ends the creation as a failed instantiation, quietly.
        if (*alive && !ct.IsCancellationRequested())
            DebugLogUtils::Log(
                "PlayerInGameBoosterGameStep Timeout waiting for ViewDirector.GetBoostersRect",
                LoggingLevel::Error);
        co_return nullptr;
    }
    // Instantiated directly under the booster area, which is why the wait has to succeed first.
    co_return panel->Instantiate(container);
}

void PlayerInGameBoosterGameStep::HandleInGameBoosterClicked(
    std::shared_ptr<InGameBoosterData> inGameBoosterData) {
    if (!inGameBoosterData) {
        DebugLogUtils::Log("PlayerInGameBoosterGameStep: InGameBoosterData is null",
                           LoggingLevel::Error);
        return;
    }
    DebugLogUtils::Log(
        "PlayerInGameBoosterGameStep: Sending PLAY_IN_GAME_BOOSTER_COMMAND for booster: " +
        inGameBoosterData->Card);
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    // Looked up anew on each tap, so the deck that gets disabled belongs to the current client
    // player.
    _clientPlayer = players != nullptr ? players->GetClientPlayer() : nullptr;
    if (IPlayer* client = _clientPlayer.Get())
        client->DisablePlayableDeck();
    OnInGameBoostersPlay().Invoke();
    // Locked before the request goes out, so a second tap cannot send another one while the reply
    // is pending. A refusal unlocks the buttons again, as does PlayCardAvailable.
    LockButtonRequested();
    ServiceProvider* services = ServiceProvider::Instance();
    if (services != nullptr && services->SocketCommunicationService) {
        // The booster's Card is the only parameter of the B5 message; the stock is not lowered
        // here but waits for the balance in the reply.
        ParamList parameters{std::make_shared<SimpleParam>(inGameBoosterData->Card)};
        services->SocketCommunicationService->Send(
            SocketCommunicationService::GetMMEssageFromParameters(&parameters, "B5"));
    } else {
        DebugLogUtils::Log("PlayerInGameBoosterGameStep: no socket service, booster not sent",
                           LoggingLevel::Warn);
    }
    if (::HintController* hints = Hints())
        hints->RestartHintsAfterBoosterClick();
}

void PlayerInGameBoosterGameStep::HandleInGameBoosterResponse(std::shared_ptr<DTO> dto) {
    auto reply = std::dynamic_pointer_cast<PlayInGameBoosterCommandDTO>(std::move(dto));
    if (!reply) {
        DebugLogUtils::Log("PlayerInGameBoosterGameStep: Invalid DTO type received",
                           LoggingLevel::Error);
        return;
    }
    // The reply is moved into the task, which keeps it alive while the card animation runs.
    engine::Forget(Run(&PlayerInGameBoosterGameStep::PlayBoosterTask, this, std::move(reply)),
                   "PlayerInGameBoosterGameStep.PlayBoosterTask");
}

engine::Task<void> PlayerInGameBoosterGameStep::PlayBoosterTask(
    std::shared_ptr<PlayInGameBoosterCommandDTO> dto) {
    DebugLogUtils::Log(std::string(kStep) +
                       ": Received booster response - Status: " + std::to_string(dto->Status));
    // Status 0 is the accepted case; any other value, such as 1, goes to the refusal, which
    // changes no balance and plays no card.
    if (dto->Status != 0) {
        RefusedBoosterPlay(*dto);
        co_return;
    }
    IPlayerInGameBoosterPresenter* presenter = Presenter();
    if (presenter == nullptr || _gameDataProvider == nullptr ||
        !_gameDataProvider->InGameBoostersData())
        co_return;
    // Raised only while nobody listens for played cards.
    if (BaseCardPresenter::OnCardPlayed().Empty())
        OnInGameBoostersPlayFromServer().Invoke(false);
    // An empty goods list is normal for a plain play, so it is tested here and does not reach the
    // helper's log line about missing goods.
    if (!dto->PostDirectExchangeGoodsBalanceList.Goods.empty())
        TryUpdatePlayerBalance(&dto->PostDirectExchangeGoodsBalanceList);
    const std::shared_ptr<InGameBoostersData> boosters = _gameDataProvider->InGameBoostersData();
    // A reference into the reply; it stays valid across the await because the coroutine's own dto
    // parameter holds the record.
    const std::string& activated = dto->ActivateBoosterData.ActivatedBooster;
    for (InGameBoosterData& booster : boosters->Boosters) {
        if (booster.Card != activated)
            continue;
        // The server's figure replaces the local one and is not subtracted from it: with Balance 3
        // and a reply of 2 the record holds 2, and handling the same reply again would still give
        // 2.
        booster.Balance = dto->PlayerUpdatedInventoryBoosterBalance;
        presenter->UpdateBoosterData(boosters);
        break;
    }
    // The Game queue is enabled only once the card has been played, so commands held in it do not
    // overtake the animation.
    co_await presenter->PlayBoosterCard(activated);
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "PlayBoosterTask");
}

// Undoes what the tap did: the deck is given back in the client's own turn, the buttons are
// unlocked and the command queue is enabled.
void PlayerInGameBoosterGameStep::RefusedBoosterPlay(const PlayInGameBoosterCommandDTO& dto) {
    DebugLogUtils::Log(std::string(kStep) + ": booster " +
                           dto.ActivateBoosterData.ActivatedBooster + " refused with status " +
                           std::to_string(dto.Status) + ", nothing applied",
                       LoggingLevel::Warn);
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr;
    const std::shared_ptr<StartTurnCommandDTO> turn =
        _gameDataProvider != nullptr ? _gameDataProvider->CurrentTurnData() : nullptr;
    // Only the client's own turn had playable cards to give back.
    if (client != nullptr && turn && turn->CurrentPlayingPosition == client->GetPosition())
        client->EnablePlayableDeck(std::any(turn));
    UnLockButtonRequested();
    // The accepted path enables the queue after its animation, which a refusal never reaches, so
    // it has to happen here too or held Game commands would keep waiting.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "PlayBoosterTask");
}

bool PlayerInGameBoosterGameStep::TryUpdatePlayerBalance(const QuarloGoodsList* goodsList) {
    return BoosterStepUtils::TryUpdatePlayerBalance(
        goodsList,
        "PlayerInGameBoosterGameStep: goodsList is null or empty, can't update "
        "balances post direct exchange");
}

void PlayerInGameBoosterGameStep::GoodsAdded(const QuarloGoodsList* goodsList) {
    IPlayerInGameBoosterPresenter* presenter = Presenter();
    // Goods that arrive before the panel exists are not kept for it here.
    if (goodsList == nullptr || goodsList->Goods.empty() || presenter == nullptr)
        return;
    presenter->AddedInGameBoostersGoods(*goodsList);
    // The panel hears of all added goods, but only a list with a GoodGameItem restarts the hints,
    // since other goods do not add a game item.
    if (goodsList->GetGood<GoodGameItem>() == nullptr)
        return;
    if (::HintController* hints = Hints())
        hints->RestartHintsAfterBoosterClick();
}

void PlayerInGameBoosterGameStep::LockButtonRequested() {
    LockUnlockButtonRequest(false);
}

void PlayerInGameBoosterGameStep::UnLockButtonRequested() {
    LockUnlockButtonRequest(true);
}

void PlayerInGameBoosterGameStep::LockUnlockButtonRequest(bool available) {
    if (IPlayerInGameBoosterPresenter* presenter = Presenter())
        presenter->SetButtonLockState(available);
}

void PlayerInGameBoosterGameStep::StartTurnCommandArrived(std::shared_ptr<DTO> /*dto*/) {
    // Locks at the start of every turn, whoever plays it; the unlocking comes later through
    // PlayCardAvailable.
    LockButtonRequested();
}

void PlayerInGameBoosterGameStep::EndGameCommandArrived(std::shared_ptr<DTO> /*obj*/) {
    ClearInGameBoosters();
}

void PlayerInGameBoosterGameStep::ClearInGameBoosters() {
    // Clear comes first, while the panel still exists, so the presenter can cancel its pending
    // work. The destruction below then removes the panel if the reference still finds one, and the
    // lowered flag allows a later status record to build a new one.
    if (IPlayerInGameBoosterPresenter* presenter = Presenter())
        presenter->Clear();
    _playerInGameBoosterPresenter = nullptr;
    if (engine::GameObject* panel = _inGameBoosterGo.Get())
        engine::Destroy(panel);
    _inGameBoosterGo = {};
    _didCreateBoostersMvp = false;
}

engine::Task<void> PlayerInGameBoosterGameStep::RunBoosterHintAnimation(
    std::string boosterID, int32_t times, ::HintController* hintController,
    engine::CancellationToken cancellationToken) {
    // An empty id, a cancelled token or a count such as 0 completes the task at once, so a caller
    // can await it without checking first.
    if (boosterID.empty() || cancellationToken.IsCancellationRequested() || times <= 0)
        co_return;
    IPlayerInGameBoosterPresenter* presenter = Presenter();
    if (presenter == nullptr) {
        DebugLogUtils::Log(
            "PlayerInGameBoosterGameStep: Cannot run hint animation - presenter is null");
        co_return;
    }
    co_await presenter->RunBoosterHintAnimation(std::move(boosterID), times, hintController,
                                                cancellationToken);
}

engine::Task<void> PlayerInGameBoosterGameStep::Reconnect(
    std::shared_ptr<ReconnectCommandDTO> dto) {
    // The lambda captures nothing and takes the step and the record as parameters, which are
    // copied into the coroutine; captures would be lost with the lambda object while the task is
    // suspended.
    return Run(
        [](PlayerInGameBoosterGameStep* self,
           std::shared_ptr<ReconnectCommandDTO> record) -> engine::Task<void> {
            IGameDataProvider* provider = self->_gameDataProvider;
            if (self->Presenter() != nullptr && provider != nullptr &&
                provider->InGameBoostersData()) {
                co_await engine::NextFrame();
                // The panel may have gone during the frame's wait, so the presenter is fetched
                // again and not reused from the check above.
                if (IPlayerInGameBoosterPresenter* presenter = self->Presenter())
                    presenter->Reconnect(provider->InGameBoostersData());
            }
            IPlayerDirector* players = provider != nullptr ? provider->PlayerDirector() : nullptr;
            IPlayer* seat = players != nullptr && record
                                ? players->GetPlayerByPosition(record->CurrentPlayingPosition)
                                : nullptr;
            // Applied last, so the rebuilt panel gets the lock state. The buttons open only when
            // the seat now playing is the client's; a missing record, director or seat leaves them
            // locked.
            self->LockUnlockButtonRequest(seat != nullptr && seat->IsClient());
        },
        this, std::move(dto));
}
