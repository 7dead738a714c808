/*
 * Runs a round as a sequence of awaited steps, with private Body coroutines doing the work behind
 * StartRound, EndRound and Reconnect. StartRoundBody and ReconnectBody are two ways to the same
 * running table: both initialise the pre-end-game and phase steps, settle the momentum cards
 * through HandleMomentum and subscribe the handlers, but in different orders. Since an event can
 * tear the round down while a step is awaited, the start tests Release on its way and then goes
 * through DestroyImmediate again. Step references are fetched with Get() at each use and skipped
 * when null.
 */
#include "gondel/flow/match/GondelRound.h"

#include <utility>
#include <vector>

#include "cardgame/cards/DealCards.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/MomentumStatusCommand.h"
#include "cardgame/messages/ReviveStatusCommand.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/MomentumState.h"
#include "cardgame/records/ReviveStatusCommandDTO.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/table/EndRound.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "cardgame/table/MomentumFlow.h"
#include "cardgame/table/ReviveModel.h"
#include "cardgame/table/Turn.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "gondel/flow/cards/GondelDealCardsData.h"
#include "gondel/flow/endgame/GondelPreEndGameStep.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/flow/match/GondelPhase.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

GondelRound::BattlePassEndGameHook& GondelRound::BattlePassEndGameData() {
    return engine::WorldScoped<BattlePassEndGameHook, GondelRound>::GetOrCreate();
}

engine::Task<void> GondelRound::StartRound(std::any context) {
    return Run(&GondelRound::StartRoundBody, this, std::move(context));
}

engine::Task<void> GondelRound::StartRoundBody(std::any context) {
    std::shared_ptr<StartRoundCommandDTO> round =
        _gameDataProvider != nullptr ? _gameDataProvider->RoundData() : nullptr;
    // Zero counts as not stamped yet, so a start time already in the record is kept: 0 becomes the
    // current engine time, 12.5 stays 12.5. The stamp comes before the reconnect test, so it is
    // also made during a rebuild.
    if (round && round->RoundStartTime == 0)
        round->RoundStartTime = static_cast<float>(engine::Time::Time());
    if (IsReconnecting()) {
        // Reconnect rebuilds the round; the round's message only goes on.
        QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                         "StartRound");
        co_return;
    }
    co_await TaskUtils::DoTask(Round::StartRound(context), "StartRound(context)", TaskType::Core);
    // The end of the last round tore the turn down, its draw handling with
    // it: every round sets it up again (once more for the first is harmless).
    if (::Turn* turn = _turn.Get())
        turn->InitTurn(_gameDataProvider);
    if (GondelPreEndGameStep* preEndGame = _preEndGame.Get())
        preEndGame->Init(this, _gameDataProvider);
    // Subscribed before the phase step and the deal are awaited, so messages can already act on
    // the round during those waits; the two Release tests below exist for that.
    RegisterEvents();
    if (GondelPhase* phase = _phase.Get())
        co_await TaskUtils::DoTask(phase->InitStep(_gameDataProvider), "_phase.InitStep(context)",
                                   TaskType::Core);
    HidePlayersStats();
    if (Release) {
        // "G5" ran, or the step was torn down, meanwhile.
        DestroyImmediate(std::any());
        co_return;
    }
    co_await HandleMomentum();
    if (::DealCards* deal = _dealCards.Get()) {
        const std::any data = GondelDealCardsData(_gameDataProvider);
        co_await TaskUtils::DoTask(deal->StartDealCards(data, false), "_dealCards.StartDealCards(",
                                   TaskType::Animation);
        // Asked again because a reconnect may have begun while the cards were being dealt;
        // ReconnectBody then lays the table with ImmediateDeal, and a first discard from here
        // would come on top of it.
        if (!IsReconnecting())
            co_await TaskUtils::DoTask(deal->DoFirstDiscard(), "_dealCards.DoFirstDiscard",
                                       TaskType::Core);
    }
    // Covers the momentum flow and the deal, both awaited since the first test. Leaving here does
    // not release the Game queue for a round that is over.
    if (Release) {
        DestroyImmediate(std::any());
        co_return;
    }
    // Comes last so that queued game commands meet a table with its hands and first discard in
    // place.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "StartRound");
}

engine::Task<void> GondelRound::HandleMomentum() {
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    // A missing provider, director or client, or a client of another player class, all end in the
    // same null, since dynamic_cast of null gives null.
    auto* client =
        dynamic_cast<GondelPlayer*>(players != nullptr ? players->GetClientPlayer() : nullptr);
    if (client == nullptr)
        co_return;
    const GondelMomentumFlow::MomentumModelHook& hook = GondelMomentumFlow::PreGameMomentumModel();
    // An unset hook yields no model and is treated like a model whose state is not A; calling an
    // empty std::function would throw.
    std::shared_ptr<MomentumModel> model = hook ? hook() : nullptr;
    if (!model || model->MomentumState() != MomentumState::A) {
        client->HandleMomentumCards(false, true);
        co_return;
    }
    if (IsReconnecting()) {
        client->HandleMomentumCards(true, false);
        co_return;
    }
    ::MomentumFlow* flow = _momentumFlow.Get();
    if (flow == nullptr)
        co_return;
    // The provider needs no null test here: client was obtained through it.
    IViewDirector* views = _gameDataProvider->ViewDirector();
    engine::Transform* target = views != nullptr ? views->GetPlayerPosition() : nullptr;
    // The model travels as std::any holding a shared_ptr to MomentumModel, so the receiver must
    // cast to that pointer type.
    co_await TaskUtils::DoTask(flow->StartMomentumFlow(target, client, std::any(model), false),
                               "_momentumFlow.StartMomentumFlow", TaskType::General);
}

// Support texts are closed at once, before the coroutine starts. The handler returns void and
// cannot await, so the task goes to Forget with a label.
void GondelRound::EndRoundArrived(std::shared_ptr<DTO> dto) {
    ServiceProvider* provider = ServiceProvider::Instance();
    if (SupportTextService* texts =
            provider != nullptr ? provider->SupportTextService.Get() : nullptr)
        texts->CloseAllSupportTextNotifications();
    engine::Forget(Run(&GondelRound::EndRoundArrivedBody, this, std::move(dto)),
                   "GondelRound.EndRoundArrived");
}

engine::Task<void> GondelRound::EndRoundArrivedBody(std::shared_ptr<DTO> dto) {
    co_await TaskUtils::DoTask(EndRound(std::move(dto)), "EndRound(dto)", TaskType::General);
    HidePlayersStats();
}

engine::Task<void> GondelRound::EndRound(std::shared_ptr<DTO> dto) {
    return Run(&GondelRound::EndRoundBody, this, std::move(dto));
}

engine::Task<void> GondelRound::EndRoundBody(std::shared_ptr<DTO> dto) {
    co_await TaskUtils::DoTask(Round::EndRound(std::move(dto)), "base.EndRound(dto)",
                               TaskType::General);
}

void GondelRound::EndGameReceived(std::shared_ptr<DTO> dto) {
    // The framework's handler releases every handler, and an event does not
    // call one removed during its pass: the phase step, subscribed after the
    // round, takes "G5" here.
    if (GondelPhase* phase = _phase.Get())
        phase->EndGameArrived(dto);
    Round::EndGameReceived(std::move(dto));
}

engine::Task<void> GondelRound::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    return Run(&GondelRound::ReconnectBody, this, std::move(dto));
}

// Rebuilds in a fixed order: the framework's part, the momentum cards, the deal, the phase step,
// then the turn and the end of round. When dto is another kind of record, record is null; the
// calls that take dto are unaffected and the pre-end-game resume is skipped.
engine::Task<void> GondelRound::ReconnectBody(std::shared_ptr<ReconnectCommandDTO> dto) {
    auto record = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(dto);
    if (GondelPreEndGameStep* preEndGame = _preEndGame.Get())
        preEndGame->Init(this, _gameDataProvider);
    co_await TaskUtils::DoTask(Round::Reconnect(dto), "Reconnect(dto)", TaskType::Core);
    co_await HandleMomentum();
    if (::DealCards* deal = _dealCards.Get())
        co_await TaskUtils::DoTask(deal->ImmediateDeal(_gameDataProvider, dto),
                                   "_dealCards.ImmediateDeal", TaskType::General);
    if (GondelPhase* phase = _phase.Get())
        co_await TaskUtils::DoTask(phase->InitStep(_gameDataProvider),
                                   "_phase.InitStep(_gameDataProvider)", TaskType::Core);
    if (::Turn* turn = _turn.Get())
        co_await turn->Reconnect(dto);
    if (::EndRound* endRound = _endRound.Get())
        endRound->Reconnect(dto);
    if (GondelPhase* phase = _phase.Get())
        phase->Reconnect(record);
    if (record && record->GameState == GondelGameStateType::PreEndGame)
        if (GondelPreEndGameStep* preEndGame = _preEndGame.Get())
            co_await preEndGame->OnReconnect();
    // Last, once everything the handlers act on has been restored.
    RegisterEvents();
}

void GondelRound::SetReconnecting(bool isReconnecting) {
    Round::SetReconnecting(isReconnecting);
    if (!isReconnecting)
        return;
    if (GondelPreEndGameStep* preEndGame = _preEndGame.Get())
        preEndGame->StartReconnecting();
}

// StartRoundBody calls this again for a round torn down during an await, so each part must bear a
// second call. The round's own pieces go first and the framework's teardown last.
void GondelRound::DestroyImmediate(const std::any& context) {
    if (_gameDataProvider != nullptr)
        _gameDataProvider->SetCommandBoostersSelectedSymbol({});
    if (GondelPreEndGameStep* preEndGame = _preEndGame.Get())
        preEndGame->UnRegister();
    if (::DealCards* deal = _dealCards.Get())
        deal->DestroyDealCards();
    ReleaseEvents();
    Round::DestroyImmediate(context);
}

// Releasing first keeps one subscription per handler although this runs at every round start and
// reconnect: after three rounds there is still one set, not three.
void GondelRound::RegisterEvents() {
    ReleaseEvents();
    Round::RegisterEvents();
    if (GondelPhase* phase = _phase.Get())
        phase->RegisterEvents();
}

// Undoes RegisterEvents in reverse order, and also runs when nothing is registered yet.
void GondelRound::ReleaseEvents() {
    if (GondelPhase* phase = _phase.Get())
        phase->ReleaseEvents();
    Round::ReleaseEvents();
}

void GondelRound::BattlePassEndGameCommandArrived(std::shared_ptr<DTO> dto) {
    auto record = std::dynamic_pointer_cast<BattlePassEndGameCommandDTO>(std::move(dto));
    if (!record)
        return;
    const BattlePassEndGameHook& hook = BattlePassEndGameData();
    if (!hook) {
        DebugLogUtils::Log("No game root takes the battle-pass end-of-game record; dropped",
                           LoggingLevel::Debug);
        return;
    }
    hook(std::move(record));
}

void GondelRound::ReviveStatusReceivedFromServer(std::shared_ptr<DTO> dto) {
    auto record = std::dynamic_pointer_cast<ReviveStatusCommandDTO>(std::move(dto));
    if (!record || _gameDataProvider == nullptr)
        return;
    // A new model replaces the old one whole and is filled before the provider gets it, so readers
    // do not meet a half-set one. The goods list goes in by address; record keeps it alive for the
    // call.
    auto model = std::make_shared<ReviveModel>();
    model->InitModel(record->GameId, record->PlayerPosition, record->OpponentExtraMoves,
                     record->GemsReviveOffer, record->ReviveUserAttempts, &record->QuarloGoodsList);
    _gameDataProvider->SetReviveModel(std::move(model));
}

void GondelRound::Enabled() {
    Round::Enabled();
    // Both events are reached through static functions and do not belong to this component, so
    // Disabled has to remove the same two pairs.
    MomentumStatusCommand::MomentumStatusReceivedFromServer().Resubscribe(
        this, &GondelRound::MomentumStatusArrived);
    ReviveStatusCommand::ReviveStatusReceivedFromServer().Resubscribe(
        this, &GondelRound::ReviveStatusReceivedFromServer);
}

void GondelRound::Disabled() {
    MomentumStatusCommand::MomentumStatusReceivedFromServer().Remove(
        this, &GondelRound::MomentumStatusArrived);
    ReviveStatusCommand::ReviveStatusReceivedFromServer().Remove(
        this, &GondelRound::ReviveStatusReceivedFromServer);
    Round::Disabled();
}

void GondelRound::MomentumStatusArrived(std::shared_ptr<DTO> dto) {
    if (::MomentumFlow* flow = _momentumFlow.Get())
        flow->UpdateMomentumData(std::move(dto));
}

void GondelRound::HidePlayersStats() {
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    if (players != nullptr)
        players->TogglePlayerStats(false);
}
