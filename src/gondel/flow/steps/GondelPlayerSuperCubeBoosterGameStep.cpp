/*
 * Turns presses of the booster bar and the match's card events into calls on the bar's presenter
 * and on the two seats' views. BoostersPlayRequested starts a coroutine that throws, opens or
 * closes; a close leaves a delayed return of the opponent's seat behind, held in
 * _showOppCancellationTokenSource so that a later open or close can cancel it. Lock and unlock
 * events end in SetButtonLockState. The tutorial runs apart from the component and uses m_alive
 * and m_destroyed to learn of its end, so members may be touched after a wait there only once
 * m_alive has been checked.
 */
#include "gondel/flow/steps/GondelPlayerSuperCubeBoosterGameStep.h"

#include <exception>
#include <string>
#include <utility>

#include "cardgame/boosters/IPlayerSuperCubePresenter.h"
#include "cardgame/boosters/PlayerInGameBoosterGameStep.h"
#include "cardgame/cards/PlayCard.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/Held.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "cardgame/records/BoosterActivationType.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/Duration.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WithCancellation.h"
#include "gondel/presentation/table/GondelTableObjectPlacementController.h"
#include "gondel/rules/cards/DrawCard.h"
#include "gondel/rules/cards/GondelDrawCardHighlightData.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/match/LogDataInformationFlag.h"
#include "gondel/rules/messages/GondelFTUEStatusCommandDTO.h"
#include "gondel/rules/messages/GondelFtueStatusCommand.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"

namespace {

// Keys the world-scoped instance, giving this event a type of its own among events that also carry
// no arguments.
struct SuperCubeThrowTag {};

// The state given back by a close and by a reconnect, undoing the click-only hand of an open
// overlay.
constexpr AvailableCardGesturesFlag kAllGestures = static_cast<AvailableCardGesturesFlag>(
    static_cast<int32_t>(AvailableCardGesturesFlag::Click) |
    static_cast<int32_t>(AvailableCardGesturesFlag::Drag) |
    static_cast<int32_t>(AvailableCardGesturesFlag::Highlight));

}  // namespace

engine::Event<>& GondelPlayerSuperCubeBoosterGameStep::OnSuperCubeThrowRequested() {
    return engine::WorldScoped<engine::Event<>, SuperCubeThrowTag>::GetOrCreate();
}

// These two subscriptions are made here and not in SubscribeToLockUnlockEvents, and they end at
// different times: the in-game booster click goes in UnsubscribeFromEvents, the tutorial status
// only in Destroyed. After an UnsubscribeFromEvents, the click is heard again only once InitStep
// has run again.
void GondelPlayerSuperCubeBoosterGameStep::InitStep(IGameDataProvider* context) {
    GondelFtueStatusCommand::OnGondelFTUEStatusCommandArrived().Resubscribe(
        this, &GondelPlayerSuperCubeBoosterGameStep::OnBoostersFtueRequested);
    PlayerInGameBoosterGameStep::OnInGameBoostersPlay().Resubscribe(
        this, &GondelPlayerSuperCubeBoosterGameStep::LockButtonRequested);
    PlayerSuperCubeBoosterGameStep::InitStep(context);
}

// The base version is not called, so these four are all the subscriptions this call makes. They
// form two pairs: a draw request locks until can-draw reports, and a chosen card locks until card
// play is available again.
void GondelPlayerSuperCubeBoosterGameStep::SubscribeToLockUnlockEvents() {
    DrawCard::DrawCardRequested().Resubscribe(
        this, &GondelPlayerSuperCubeBoosterGameStep::LockButtonRequested);
    DrawCard::OnSetCanDraw().Resubscribe(
        this, &GondelPlayerSuperCubeBoosterGameStep::LockUnlockButtonRequest);
    PlayCard::StartPlayChosenCard().Resubscribe(
        this, &GondelPlayerSuperCubeBoosterGameStep::LockButtonRequested);
    PlayCard::PlayCardAvailable().Resubscribe(
        this, &GondelPlayerSuperCubeBoosterGameStep::UnLockButtonRequested);
}

void GondelPlayerSuperCubeBoosterGameStep::UnsubscribeFromEvents() {
    DrawCard::DrawCardRequested().Remove(
        this, &GondelPlayerSuperCubeBoosterGameStep::LockButtonRequested);
    DrawCard::OnSetCanDraw().Remove(this,
                                    &GondelPlayerSuperCubeBoosterGameStep::LockUnlockButtonRequest);
    PlayCard::StartPlayChosenCard().Remove(
        this, &GondelPlayerSuperCubeBoosterGameStep::LockButtonRequested);
    PlayCard::PlayCardAvailable().Remove(
        this, &GondelPlayerSuperCubeBoosterGameStep::UnLockButtonRequested);
    PlayerInGameBoosterGameStep::OnInGameBoostersPlay().Remove(
        this, &GondelPlayerSuperCubeBoosterGameStep::LockButtonRequested);
    PlayerSuperCubeBoosterGameStep::UnsubscribeFromEvents();
}

// The flag falls before anything else, so whatever resumes during the steps below already reads
// the component as gone.
void GondelPlayerSuperCubeBoosterGameStep::Destroyed() {
    *m_alive = false;
    GondelFtueStatusCommand::OnGondelFTUEStatusCommandArrived().Remove(
        this, &GondelPlayerSuperCubeBoosterGameStep::OnBoostersFtueRequested);
    // A seat return still waiting out its delay must not touch the opponent's view after the
    // teardown.
    if (_showOppCancellationTokenSource)
        _showOppCancellationTokenSource->Cancel();
    PlayerSuperCubeBoosterGameStep::Destroyed();
    // Last: a tutorial waiting for the presenter resumes here and must find
    // the step's handlers already gone.
    m_destroyed.Cancel();
}

void GondelPlayerSuperCubeBoosterGameStep::InitBoosters() {
    if (_gameDataProvider == nullptr)
        return;
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->NewBoosterDataArrived(_gameDataProvider->BoosterBarData());
}

void GondelPlayerSuperCubeBoosterGameStep::LockButtonRequested() {
    // The presenter's flag means available, so false is the locked state.
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->SetButtonLockState(false);
}

void GondelPlayerSuperCubeBoosterGameStep::UnLockButtonRequested() {
    IPlayerSuperCubePresenter* presenter = Presenter();
    if (presenter == nullptr)
        return;
    // A missing match record and a turn of another type both end as a null turn, which counts as
    // playable. With a Gondel turn its own flag decides: IsBoosterPlayable false passes false on,
    // so an unlock request can leave the button locked.
    const auto turn = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(
        _gameDataProvider != nullptr ? _gameDataProvider->CurrentTurnData() : nullptr);
    presenter->SetButtonLockState(turn ? turn->IsBoosterPlayable : true);
}

void GondelPlayerSuperCubeBoosterGameStep::LockUnlockButtonRequest(bool available) {
    // Can-draw true is only a request to unlock; the turn's flag can still refuse it.
    if (available)
        UnLockButtonRequested();
    else
        LockButtonRequested();
}

void GondelPlayerSuperCubeBoosterGameStep::ShowBoosterReceived(std::shared_ptr<DTO> obj) {
    const auto record = std::dynamic_pointer_cast<ActivateBoosterCommandDTO>(obj);
    const auto turn = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(
        _gameDataProvider != nullptr ? _gameDataProvider->CurrentTurnData() : nullptr);
    // A turn can only have come from a match record, so _gameDataProvider needs no further null
    // check inside this block. The highlight mixes two sources: with an accumulated draw of 4 in
    // the turn and 3 playable cards in the answer, it carries 4 and 3.
    if (record && turn) {
        GondelDrawCardHighlightData highlight;
        highlight.ShouldHighlight = true;
        highlight.AccumulatedDraw = turn->AccumulatedDraw;
        highlight.NumberOfPlayableCards =
            static_cast<int32_t>(record->ActivateBoosterData.PlayableCards.Cards.size());
        IViewDirector* views = _gameDataProvider->ViewDirector();
        // A null view director and a placement controller of another type both give null here, and
        // the highlight is skipped while the answer is still shown.
        if (auto* placement = dynamic_cast<GondelTableObjectPlacementController*>(
                views != nullptr ? views->TableObjectPlacementController() : nullptr))
            placement->HighlightConsumeObject(highlight);
    }
    // The pointer is given away only now; record shares ownership of the same object and was
    // needed above.
    PlayerSuperCubeBoosterGameStep::ShowBoosterReceived(std::move(obj));
}

void GondelPlayerSuperCubeBoosterGameStep::LogData(
    const ActivateBoosterCommandDTO& activateBoosterCommandDto) {
    DataProviderLoggerExtension::LogData(
        _gameDataProvider, LogDataInformationFlag::BasicData,
        "Boosters Chosen -" + activateBoosterCommandDto.ActivateBoosterData.ToString());
}

void GondelPlayerSuperCubeBoosterGameStep::BoostersPlayRequested(bool wasOverlayOpened) {
    // The override returns void, so the coroutine is started and let go under a name instead of
    // being awaited.
    engine::Forget(
        Run(&GondelPlayerSuperCubeBoosterGameStep::BoostersPlayBody, this, wasOverlayOpened),
        "GondelPlayerSuperCubeBoosterGameStep.BoostersPlayRequested");
}

engine::Task<void> GondelPlayerSuperCubeBoosterGameStep::BoostersPlayBody(bool wasOverlayOpened) {
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    auto* client =
        dynamic_cast<GondelPlayer*>(players != nullptr ? players->GetClientPlayer() : nullptr);
    // Past this check both the match record and the player director are known to exist, since the
    // client came from them; the code below uses them without testing again.
    if (client == nullptr)
        co_return;
    // Only a press throws: a close after a "B1" that turned the bar to Throw
    // must not spend a charge the player did not use.
    const std::shared_ptr<BoosterBarStatusCommandDTO> bar = _gameDataProvider->BoosterBarData();
    // This branch leaves before the cancel below, so a throw does not disturb a seat return that
    // is still pending from an earlier close.
    if (wasOverlayOpened && bar && bar->BarStatusData &&
        bar->BarStatusData->BoosterType == BoosterActivationType::Throw) {
        // Raised before the command goes out, so that the in-game booster row, which listens to
        // it, is asked to lock first.
        OnSuperCubeThrowRequested().Invoke();
        CallPlayCardBoosterCommand(client);
        co_return;
    }
    // Both directions cancel. An open keeps the opponent's seat from reappearing over the overlay,
    // and a second close drops the first one's wait and starts the full delay again.
    if (_showOppCancellationTokenSource)
        _showOppCancellationTokenSource->Cancel();
    OnBoostersOverlayOpenedClosed().Invoke(wasOverlayOpened);
    // The opponent is the next seat round the table: with 2 seats and the client at 1, (1 + 1) % 2
    // gives seat 0. The test for seats keeps the remainder from dividing by zero.
    const int32_t seats = players->GetNumberOfPlayers();
    IPlayer* opponent =
        seats > 0 ? players->GetPlayerByPosition((client->GetPosition() + 1) % seats) : nullptr;
    if (!wasOverlayOpened) {
        co_await CloseOverlay(client, opponent);
        co_return;
    }
    if (opponent != nullptr)
        opponent->ShowPlayerObject(false, true);
    OnBoostersOverlayOpenedClosed().Invoke(true);
    if (opponent != nullptr)
        opponent->ShowPlayerObject(false, true);
    DebugLogUtils::Log("Opening Boosters Overlay", LoggingLevel::Debug);
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->OverlayRequested();
    // Dragging and highlighting stay off while a card is being picked; CloseOverlayBody or
    // Reconnect has to restore them.
    client->SetCardsAvailableGestures(AvailableCardGesturesFlag::Click);
    client->EnableAllCardsInPlayableDeck();
    client->RevealPlayerDeck(false, true, true);
}

engine::Task<void> GondelPlayerSuperCubeBoosterGameStep::CloseOverlay(IPlayer* clientPlayer,
                                                                      IPlayer* opponentPlayer) {
    return Run(&GondelPlayerSuperCubeBoosterGameStep::CloseOverlayBody, this, clientPlayer,
               opponentPlayer);
}

engine::Task<void> GondelPlayerSuperCubeBoosterGameStep::CloseOverlayBody(IPlayer* clientPlayer,
                                                                          IPlayer* opponentPlayer) {
    // Each close waits on its own source: a press between an earlier close
    // and this one cancelled that one's return, never this one's.
    auto pending = std::make_shared<engine::CancellationTokenSource>();
    // The member names the latest close, for others to cancel. The local pointer keeps this
    // close's source alive through the wait even when the member has moved on to another.
    _showOppCancellationTokenSource = pending;
    if (clientPlayer != nullptr)
        clientPlayer->SetCardsAvailableGestures(kAllGestures);
    // The opponent's seat across the wait: a reconnect may rebuild it.
    const Held<IPlayer> opponent(opponentPlayer);
    // A delay that ran out and one that was cancelled both continue below, where the source's flag
    // tells them apart.
    co_await engine::Delay(engine::Milliseconds(DELAY_BEFORE_OPP_FADEOUT), pending->Token());
    // The raw pointer from before the wait is replaced by what the holder has now, and must not be
    // used in between.
    opponentPlayer = opponent.Get();
    if (pending->IsCancellationRequested()) {
        pending->Dispose();
        // Only this close's own source is cleared. If close A was cancelled by a press and close B
        // has since stored its source, A resumes here and must leave B's in place, or the next
        // press could not cancel B.
        if (_showOppCancellationTokenSource == pending)
            _showOppCancellationTokenSource.reset();
        co_return;
    }
    if (opponentPlayer != nullptr)
        opponentPlayer->ShowPlayerObject(true, true);
}

// Not a coroutine: the repairs run at once inside the call, and the task handed back is the
// framework's alone. The record is moved only in the last line because the steps before it still
// read it.
engine::Task<void> GondelPlayerSuperCubeBoosterGameStep::Reconnect(
    std::shared_ptr<ReconnectCommandDTO> dto) {
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    IPlayerSuperCubePresenter* presenter = Presenter();
    if (presenter != nullptr && players != nullptr && dto) {
        if (IPlayer* playing = players->GetPlayerByPosition(dto->CurrentPlayingPosition)) {
            const auto gondel = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(dto);
            // A record that is not a Gondel one counts as not playable, the opposite of
            // UnLockButtonRequested, where a missing turn counts as playable.
            presenter->Reconnect(playing->IsClient(), gondel ? gondel->IsBoosterPlayable : false);
        }
    }
    OnBoostersOverlayOpenedClosed().Invoke(false);
    if (IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr)
        client->SetCardsAvailableGestures(kAllGestures);
    return PlayerSuperCubeBoosterGameStep::Reconnect(std::move(dto));
}

void GondelPlayerSuperCubeBoosterGameStep::OnBoostersFtueRequested(std::shared_ptr<DTO> dto) {
    const auto status = std::dynamic_pointer_cast<GondelFTUEStatusCommandDTO>(std::move(dto));
    // A record of another type is dropped in the same way as one that does not ask for the
    // tutorial.
    if (!status || !status->ShouldShowBoostersFtue)
        return;
    engine::Forget(ShowBoostersFtueTask(), "GondelPlayerSuperCubeBoosterGameStep.ShowBoostersFtue");
}

engine::Task<std::shared_ptr<engine::Template>>
GondelPlayerSuperCubeBoosterGameStep::GetBoostersFtue() {
    // A copy: the load may outlive the component.
    const engine::AssetRef<engine::Template> reference = _boostersFtueViewAssetRef;
    std::shared_ptr<engine::Template> loaded = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(reference),
        "LoadKeyedAssetReference_boostersFtueView", TaskType::LoadKeyedAsset);
    // The failure is logged here and null is passed on, so the caller only has to stop.
    if (!loaded)
        DebugLogUtils::Log(
            "GondelPlayerSuperCubeBoosterGameStep: boostersFtueView returned as null",
            LoggingLevel::Error);
    co_return loaded;
}

// After the load there are two ways on: a presenter that already exists gets the template at once,
// otherwise the task waits for the presenter, for the step's end or for an error.
engine::Task<void> GondelPlayerSuperCubeBoosterGameStep::ShowBoostersFtueTask() {
    // Held apart from the component: the wait below outlives it when the
    // step goes first, and must still say so.
    const std::shared_ptr<bool> alive = m_alive;
    const engine::CancellationToken destroyed = m_destroyed.Token();
    if (!_gettingPresenterCompletionSource)
        co_return;
    // Copied before the first wait, because the member cannot be read once the component has gone.
    const engine::TaskCompletionSource<void> presenterReady = *_gettingPresenterCompletionSource;
    std::shared_ptr<engine::Template> tutorial = co_await GetBoostersFtue();
    if (!tutorial)
        co_return;
    // The flag is tested before Presenter() is called on this. If the step went during the load,
    // control falls through to the wait, where the cancelled token ends it with the Error line.
    if (*alive) {
        if (IPlayerSuperCubePresenter* presenter = Presenter()) {
            presenter->FtueRequested(std::move(tutorial));
            co_return;
        }
    }
    // Handlers are tried in order, so the cancellation comes first and gets its own message; other
    // failures reach the general one. Either way the template is dropped without being shown.
    try {
        engine::Task<void> wait =
            engine::WithCancellation(presenterReady.Task(), destroyed, engine::OnCancel::Throw);
        co_await wait;
    } catch (const engine::OperationCanceled&) {
        presenterReady.TrySetCanceled();
        DebugLogUtils::Log(
            "GondelPlayerSuperCubeBoosterGameStepwaiting for "
            "_gettingPresenterCompletionSource.Task failed, GondelPlayerBoosterGameStep is "
            "destroyed",
            LoggingLevel::Error);
        co_return;
    } catch (const std::exception& error) {
        DebugLogUtils::Log(
            std::string("GondelPlayerSuperCubeBoosterGameStepUnexpected error while waiting for "
                        "presenter: ") +
            error.what());
        co_return;
    }
    // The presenter may have arrived just before the step went, so a wait that ended well does not
    // prove that the component still exists.
    if (!*alive)
        co_return;
    if (IPlayerSuperCubePresenter* presenter = Presenter())
        presenter->FtueRequested(std::move(tutorial));
}

engine::Task<void> GondelPlayerSuperCubeBoosterGameStep::CancelWaitForEvent(
    std::shared_ptr<engine::CancellationTokenSource> source) {
    // The pointer is taken by value, which keeps the source alive through the 5000 ms even if the
    // caller lets go of it.
    co_await engine::Delay(engine::Milliseconds(MILLISECONDS_DELAY));
    if (source)
        source->Cancel();
}
