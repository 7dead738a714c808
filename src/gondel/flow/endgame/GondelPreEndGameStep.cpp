/*
 * Drives the revive offer from the server's message to the server's answer. An incoming offer
 * becomes a ReviveModel on the data provider and opens a popup; the popup's choice and a
 * successful shop purchase meet in OnReviveRequested, which sends the command. The Game command
 * queue is released by the offer, by a refusal, or by the first drawn cards after an accepted
 * revive. Reconnecting drops the command subscriptions and the popup, and OnReconnect then decides
 * between a new offer and sending a revive already bought.
 */
#include "gondel/flow/endgame/GondelPreEndGameStep.h"

#include <string>
#include <utility>

#include "cardgame/messages/PreEndGameCommand.h"
#include "cardgame/messages/ReviveCommand.h"
#include "cardgame/records/PreEndGameCommandDTO.h"
#include "cardgame/records/ReviveCommandDTO.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/ReviveModel.h"
#include "engine/tasks/Forget.h"
#include "gondel/flow/endgame/PreEndGamePurchasingHandler.h"
#include "gondel/flow/revive/ReviveFlowView.h"
#include "gondel/rules/cards/DrawCard.h"
#include "messaging/QuarloIMSController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/SimpleParam.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/QuarloPopupsManager.h"

namespace {

constexpr const char* PRE_END_GAME_IMS_EVENT = "26";

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// PreEndGamePurchasingHandler, and its unique_ptr needs the complete type to delete it.
GondelPreEndGameStep::GondelPreEndGameStep() = default;
GondelPreEndGameStep::~GondelPreEndGameStep() = default;

void GondelPreEndGameStep::Init(IGameStep* parentStep, IGameDataProvider* gameDataProvider) {
    _parentStep = parentStep;
    _gameDataProvider = gameDataProvider;
    QuarloLogger::Debug("GondelPreEndGameStep " + std::to_string(InstanceId()));
    Register();
}

PreEndGamePurchasingHandler& GondelPreEndGameStep::PurchaseHandler() {
    if (!_preEndGamePurchaseHandler) {
        // The callback holds a Ref and not a bare this, so a purchase that ends after the
        // component is gone does nothing. The flag is set in the callback and not in
        // OnReviveRequested, because that method also serves choices made in the popup.
        engine::Ref<GondelPreEndGameStep> self(this);
        _preEndGamePurchaseHandler = std::make_unique<PreEndGamePurchasingHandler>(
            [self](ReviveDecision decision, ReviveType type) {
                if (GondelPreEndGameStep* step = self.Get()) {
                    step->m_boughtReviveSent = true;
                    step->OnReviveRequested(decision, type);
                }
            },
            _reviveView.Get());
    }
    return *_preEndGamePurchaseHandler;
}

void GondelPreEndGameStep::Register() {
    ReviveCommand::ReviveReceivedFromServer().Resubscribe(
        this, &GondelPreEndGameStep::ReviveReceivedFromServer);
    PreEndGameCommand::PreEndGameFromServer().Resubscribe(
        this, &GondelPreEndGameStep::PreEndGameReceivedFromServer);
    ReviveCommand::BadReviveReceivedFromServer().Resubscribe(
        this, &GondelPreEndGameStep::BadReviveReceivedFromServer);
    // Going through the accessor means the handler exists from the first Register on, whether or
    // not Start has run.
    PurchaseHandler().SubscribePurchaseEvents();
}

void GondelPreEndGameStep::UnRegister() {
    ReviveCommand::ReviveReceivedFromServer().Remove(
        this, &GondelPreEndGameStep::ReviveReceivedFromServer);
    PreEndGameCommand::PreEndGameFromServer().Remove(
        this, &GondelPreEndGameStep::PreEndGameReceivedFromServer);
    ReviveCommand::BadReviveReceivedFromServer().Remove(
        this, &GondelPreEndGameStep::BadReviveReceivedFromServer);
}

void GondelPreEndGameStep::StartReconnecting() {
    // The purchase handler goes on listening, because OnReconnectBody may still have to wait for
    // its purchase to end.
    UnRegister();
    if (ReviveFlowView* view = _reviveView.Get())
        view->ClosePopupWithNoAction();
    // The popup may still be playing its close; for the reconnect's offer
    // it is gone already.
    _reviveView = {};
    m_boughtReviveSent = false;
}

engine::Task<void> GondelPreEndGameStep::OnReconnect() {
    return Run(&GondelPreEndGameStep::OnReconnectBody, this);
}

engine::Task<void> GondelPreEndGameStep::OnReconnectBody() {
    Register();
    // While a purchase runs its outcome is open, and an offer made now could stand beside a revive
    // that is just being paid for.
    co_await PurchaseHandler().WaitForPurchase();
    PreEndGamePurchasingHandler& handler = PurchaseHandler();
    // A purchase that ended on the rejoined socket has sent its revive
    // already and cleared the flag: no offer after it either.
    const bool boughtReviveSent = std::exchange(m_boughtReviveSent, false);
    // A revive bought with the socket down has set DidUserRevivePurchaseSucceeded and is sent
    // below; one bought with the socket up has already gone out through the callback. Only when
    // neither happened can the offer be made again.
    if (!ReviveFlowView::ShowingRv() && !handler.DidUserRevivePurchaseSucceeded &&
        !boughtReviveSent)
        engine::Forget(StartReviveFlow(), "GondelPreEndGameStep.StartReviveFlow");
    if (handler.DidUserRevivePurchaseSucceeded) {
        OnReviveRequested(ReviveDecision::Revive, ReviveType::RV);
        // Cleared after sending, so that the next reconnect does not send the same revive again.
        // The test above must come before this, as it reads the same flag.
        handler.DidUserRevivePurchaseSucceeded = false;
    }
}

void GondelPreEndGameStep::PreEndGameReceivedFromServer(std::shared_ptr<DTO> obj) {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->RemoveAllPopups();
    auto record = std::dynamic_pointer_cast<PreEndGameCommandDTO>(obj);
    if (record != nullptr && _gameDataProvider != nullptr) {
        auto model = std::make_shared<ReviveModel>();
        model->InitModel(record->GameId, record->LosingPosition, record->ExtraOpponentMoves,
                         record->ReviveGemsAmount, record->ReviveUserAttempts,
                         &record->DirectExchangeGoodsListCost);
        _gameDataProvider->SetReviveModel(std::move(model));
    }
    // Stands outside the record check, so the queue is released even when the message was of
    // another type.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(
        QueueTypes::Game, "PreEndGameReceivedFromServer");
    engine::Forget(StartReviveFlow(), "GondelPreEndGameStep.StartReviveFlow");
}

engine::Task<void> GondelPreEndGameStep::StartReviveFlow() {
    return Run(&GondelPreEndGameStep::StartReviveFlowBody, this);
}

engine::Task<void> GondelPreEndGameStep::StartReviveFlowBody() {
    // An open popup already carries the offer. StartReconnecting empties this reference for the
    // same reason: otherwise the offer after a reconnect would stop here.
    if (_reviveView)
        co_return;
    const bool created =
        co_await TaskUtils::DoTask(TryCreateReviveView(), "CreateReviveView", TaskType::General);
    // The view is looked up again after the await, so a failed creation and a view that is already
    // gone both end at the log line.
    ReviveFlowView* view = created ? _reviveView.Get() : nullptr;
    if (view == nullptr) {
        QuarloLogger::Info("Failed to create ReviveFlowView, cant show revive flow");
        co_return;
    }
    engine::Ref<GondelPreEndGameStep> self(this);
    view->InitReviveFlow(_parentStep, _gameDataProvider,
                         [self](ReviveDecision decision, ReviveType type) {
                             if (GondelPreEndGameStep* step = self.Get())
                                 step->OnReviveRequested(decision, type);
                         });
}

engine::Task<bool> GondelPreEndGameStep::TryCreateReviveView() {
    return Run(&GondelPreEndGameStep::TryCreateReviveViewBody, this);
}

engine::Task<bool> GondelPreEndGameStep::TryCreateReviveViewBody() {
    engine::Ref<ReviveFlowView> view = co_await _reviewViewCreatorByAbTest.CreateReviveFlowView();
    _reviveView = view;
    // The handler may have been built with a null view, before any popup existed. It needs the
    // current one to close the popup after a successful purchase.
    PurchaseHandler().ReviveView = view;
    co_return static_cast<bool>(view);
}

void GondelPreEndGameStep::OnReviveRequested(ReviveDecision reviveDecision, ReviveType reviveType) {
    SendReviveCommand(reviveDecision, reviveType);
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        engine::Forget(ims->TriggerEvent(PRE_END_GAME_IMS_EVENT, true),
                       "GondelPreEndGameStep.TriggerEvent");
}

void GondelPreEndGameStep::PlayerMadeChoiceInReviveView(ReviveDecision reviveDecision,
                                                        ReviveType reviveType) {
    SendReviveCommand(reviveDecision, reviveType);
}

void GondelPreEndGameStep::SendReviveCommand(ReviveDecision reviveDecision, ReviveType reviveType) {
    ServiceProvider* services = ServiceProvider::Instance();
    // Without a socket service nothing is sent, yet OnReviveRequested still goes on to trigger its
    // event.
    if (services == nullptr || !services->SocketCommunicationService)
        return;
    ParamList parameters{
        std::make_shared<SimpleParam>(std::to_string(static_cast<int32_t>(reviveDecision))),
        std::make_shared<SimpleParam>(std::to_string(static_cast<int32_t>(reviveType)))};
    services->SocketCommunicationService->Send(
        SocketCommunicationService::GetMMEssageFromParameters(&parameters, "GG"));
}

void GondelPreEndGameStep::ReviveReceivedFromServer(std::shared_ptr<DTO> obj) {
    // Subscribed before the record is checked, so an answer without goods still gets the Game
    // queue released by the next drawn cards.
    DrawCard::OnCardsDrawn().Resubscribe(this, &GondelPreEndGameStep::CardDrawnAfterRevive);
    auto record = std::dynamic_pointer_cast<ReviveCommandDTO>(obj);
    if (record == nullptr || record->GoodsBalance.Goods.empty()) {
        QuarloLogger::Error("ReviveCommandDTO have null goods of direct");
        return;
    }
    const auto& first = record->GoodsBalance.Goods.front();
    if (QuarloPlatformUserModel* user = QO::M().User(); user != nullptr && first != nullptr)
        user->SetBalance(*first);
}

void GondelPreEndGameStep::CardDrawnAfterRevive() {
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "CardDrawnAfterRevive");
    // Later draws in the match must not release the queue again, so the handler takes itself off
    // after the first one.
    StopWaitingForDrawnCards();
}

void GondelPreEndGameStep::StopWaitingForDrawnCards() {
    DrawCard::OnCardsDrawn().Remove(this, &GondelPreEndGameStep::CardDrawnAfterRevive);
}

void GondelPreEndGameStep::BadReviveReceivedFromServer(int statusId) {
    if (ReviveFlowView* view = _reviveView.Get()) {
        const char* text = statusId == 1   ? SERVER_ERROR_INSUFFICIENT_FUNDS
                           : statusId == 2 ? SERVER_ERROR_PLEASE_TRY_AGAIN
                                           : "";
        view->SetBadReviveFromServer(text);
    }
    // Outside the popup check: the queue is released even when no popup is there to show the text.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "BadReviveReceivedFromServer");
}

void GondelPreEndGameStep::Start() {
    // Builds the handler if Init has not done so yet; if it has, this changes nothing.
    PurchaseHandler();
}

void GondelPreEndGameStep::Destroyed() {
    StopWaitingForDrawnCards();
    // Tests the field and does not call PurchaseHandler(), which would create a handler just to
    // tear it down.
    if (_preEndGamePurchaseHandler)
        _preEndGamePurchaseHandler->UnsubscribeEvents();
    _preEndGamePurchaseHandler.reset();
}
