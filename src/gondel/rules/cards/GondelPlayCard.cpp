/*
 * Runs one seat's chance to play a card, from opening the hand to applying the server's answer.
 * StartPlayCardLogic subscribes to the events that drive or end the play, such as a draw, an end
 * of turn or a booster. A chosen card leaves through CallPlayCardCommand, and its answer enters at
 * EndPlayCard, which lets the current handler show it and then keeps the turn open for an extra
 * play or has the base class close it. The class-wide IsCardsAnimating is up while an answer is
 * applied. Awaited work can outlast both this object and its seat, so both are checked after the
 * waits.
 */
#include "gondel/rules/cards/GondelPlayCard.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <exception>
#include <string>
#include <utility>

#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/GondelHand.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tween/Tweens.h"
#include "gondel/flow/match/GondelPhase.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/rules/cards/DrawCard.h"
#include "gondel/rules/cards/GondelOpponentPlayCardHandler.h"
#include "gondel/rules/cards/GondelPlayerPlayCardHandler.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/messages/GondelEndTurnCommand.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "gondel/rules/specialcards/GondelSpecialCard.h"
#include "gondel/rules/specialcards/LuckyDraw.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/SimpleParam.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// Tells this world-scoped event apart from others of the same plain Event<> type.
struct NoCardsForExtraPlayTag {};

// Puts each value in place of the first placeholder with its index: "{0} Position={1}" with "a"
// and "2" becomes "a Position=2". A placeholder without a value stays in the text, and a value
// without a placeholder is ignored.
std::string Format(std::string pattern, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        const std::size_t at = pattern.find(key);
        if (at != std::string::npos)
            pattern.replace(at, key.size(), values[i]);
    }
    return pattern;
}

}  // namespace

engine::Event<>& GondelPlayCard::NoCardsForExtraPlay() {
    return engine::WorldScoped<engine::Event<>, NoCardsForExtraPlayTag>::GetOrCreate();
}

// The flag is class-wide and the turn makes one play-card step per match: a
// match left while a play was held (its task dropped with the table's) never
// cleared it, and the next match's turns would wait on it for ever.
GondelPlayCard::GondelPlayCard()
    : _playerCardHandler(std::make_unique<GondelPlayerPlayCardHandler>()),
      _opponentCardHandler(std::make_unique<GondelOpponentPlayCardHandler>()) {
    IsCardsAnimating = false;
}

// m_alive is shared with any answer still being applied, which reads it after a wait and stops
// before touching members. The new-phase listener needs its own removal because
// RemoveStepSubscriptions leaves it in place.
GondelPlayCard::~GondelPlayCard() {
    *m_alive = false;
    IsCardsAnimating = false;
    RemoveStepSubscriptions();
    GondelPhase::OnCardsPlayableAfterNewPhase().Remove(this,
                                                       &GondelPlayCard::CardsPlayableAfterNewPhase);
}

IPlayCardHandler* GondelPlayCard::PlayerCardHandler() {
    return _playerCardHandler.get();
}

IPlayCardHandler* GondelPlayCard::OpponentCardHandler() {
    return _opponentCardHandler.get();
}

// Until this has run there is no lucky draw: opening one completes at once and an opponent's
// select gives null.
void GondelPlayCard::InitPlayCard() {
    _luckyDraw = std::make_unique<LuckyDraw>();
}

// A plain function, not a coroutine: the subscriptions are made during the call itself, not when
// the returned task is awaited.
engine::Task<void> GondelPlayCard::StartPlayCardLogic(IPlayer* player,
                                                      IGameDataProvider* gameDataProvider,
                                                      std::shared_ptr<StartTurnCommandDTO> turnDto,
                                                      ITurn* turn) {
    // Set before the subscriptions, because the listeners for boosters and new phases read it.
    _gameDataProvider = gameDataProvider;
    GondelEndTurnCommand::GondelEndTurnReceivedFromServer().Resubscribe(
        this, &GondelPlayCard::EndTurnArrived);
    RegisterCardDrawn();
    RegisterDrawAndPlay();
    PlayerSuperCubeBoosterGameStep::PlayableBoosterReceived().Resubscribe(
        this, &GondelPlayCard::PlayableBoosterReceived);
    GondelPhase::OnCardsPlayableAfterNewPhase().Resubscribe(
        this, &GondelPlayCard::CardsPlayableAfterNewPhase);
    RegisterCardDrawnPreCommand();
    // The base class starts last, so an event raised from within its start finds the listeners in
    // place.
    return PlayCard::StartPlayCardLogic(player, gameDataProvider, std::move(turnDto), turn);
}

// An end of turn from the server closes the play just as a draw does.
void GondelPlayCard::EndTurnArrived(std::shared_ptr<DTO> /*dto*/) {
    ReleasePlayCard();
}

void GondelPlayCard::CardDrawn() {
    ReleasePlayCard();
}

// Ends the seat's chance to play without a card. Both ways of playing, by hand and by
// draw-and-play, are cut off before the release is set, so neither can start a play once the turn
// moves on.
void GondelPlayCard::ReleasePlayCard() {
    UnRegisterTryPlayCard();
    UnRegisterDrawAndPlay();
    SetRelease(true);
    HideLastCardButton();
    // The seat is held weakly and may be gone by the time the event arrives.
    if (IPlayer* player = _currentPlayer.Get())
        player->DisablePlayableDeck();
}

void GondelPlayCard::ReleaseSubscriptions() {
    PlayCard::ReleaseSubscriptions();
    RemoveStepSubscriptions();
}

// Shared by ReleaseSubscriptions and the destructor. The new-phase listener is left on, so that a
// phase change after the play can still open the hand; it is removed when it fires, on a
// reconnect, or on destruction.
void GondelPlayCard::RemoveStepSubscriptions() {
    GondelEndTurnCommand::GondelEndTurnReceivedFromServer().Remove(this,
                                                                   &GondelPlayCard::EndTurnArrived);
    PlayerSuperCubeBoosterGameStep::PlayableBoosterReceived().Remove(
        this, &GondelPlayCard::PlayableBoosterReceived);
    GondelPlayerPresenter::OnWinButtonPressed().Remove(this, &GondelPlayCard::PlayLastCard);
    UnRegisterCardDrawnPreCommand();
    UnRegisterTryPlayCard();
    UnRegisterDrawAndPlay();
    UnRegisterCardDrawn();
    UnsubscribeSpecialCardStatus();
}

// Reaches the special card held at the time of the call and does nothing while there is none.
void GondelPlayCard::UnsubscribeSpecialCardStatus() {
    if (_currentSpecialCard)
        _currentSpecialCard->OnCardAvailabilityChange.Remove(
            this, &GondelPlayCard::ChangeCardsAvailabilityStatus);
}

// Drops what the interrupted play left behind: overlay, card status, extra turn, button and
// listeners. The object itself lives on, so m_alive stays true; an answer still being applied
// notices the reconnect by its rebuilt seat instead.
void GondelPlayCard::Reconnect() {
    IsCardsAnimating = false;
    if (_currentSpecialCard)
        _currentSpecialCard->Reconnect();
    CardAvailabilityStatus.reset();
    if (_luckyDraw)
        _luckyDraw->DestroyLuckDraw();
    _playCardCancellationToken.Cancel();
    _isExtraTurn = false;
    HideLastCardButton();
    ReleaseSubscriptions();
    // The play is rebuilt from the reconnect data; a new phase raised
    // meanwhile must not reopen the old play's hand.
    GondelPhase::OnCardsPlayableAfterNewPhase().Remove(this,
                                                       &GondelPlayCard::CardsPlayableAfterNewPhase);
}

// Decides whether a released card counts as played: a swipe is enough at any height, otherwise the
// card must be above the red zone line.
bool GondelPlayCard::CanPlayCard(BaseCardPresenter* cardPresenter) {
    if (cardPresenter == nullptr)
        return false;
    const engine::Vector3 world = cardPresenter->Transform().Position();
    float y = world.y;
    // The threshold is a share of the screen's height, so the world position is turned into a
    // screen position first.
    if (ServiceProvider* provider = ServiceProvider::Instance())
        if (CameraService* cameras = provider->CameraService.Get())
            y = cameras->WorldToScreenPoint(RenderModeType::Back, world).y;
    // The gesture is analysed before HasSwipe is read below; swapping the two would judge the card
    // by its earlier gesture.
    _gestureAnalyzer.SetGesture(*cardPresenter, y, PLAY_CARD_RED_DRAG_ZONE_THRESHOLD,
                                PLAY_CARD_YELLOW_DRAG_ZONE_THRESHOLD);
    // Were the threshold 0.25 on a screen 1000 high, an unswiped card at 251 would be played and
    // one at exactly 250 would not.
    return cardPresenter->HasSwipe() ||
           y > static_cast<float>(engine::Screen::Height()) * PLAY_CARD_RED_DRAG_ZONE_THRESHOLD;
}

void GondelPlayCard::PlayChosenCard(BaseCardPresenter* cardPresenter) {
    // Raised before the handler is checked, so listeners hear of the choice even when there is no
    // handler to carry it out.
    StartPlayChosenCard().Invoke();
    if (_currentPlayCardHandler == nullptr)
        return;
    _currentPlayCardHandler->TryPlayChosenCard(_gameDataProvider,
                                               static_cast<IGondelPlayCard*>(this),
                                               _currentPlayer.Get(), cardPresenter);
}

// Plays a card without the player's drag, for a draw-and-play, a lucky draw pick or the last card
// button. Running tweens are stopped first, or they would go on moving the card during its throw.
// The forced swipe stands in for the gesture that CanPlayCard looks for.
void GondelPlayCard::ForcePlayCard(BaseCardPresenter* cardPresenter) {
    if (cardPresenter == nullptr)
        return;
    engine::Tweens::Kill(cardPresenter->GameObject());
    cardPresenter->ForceSwipe();
    cardPresenter->HandleShadow(true, false);
    TryCardPlay(cardPresenter);
}

void GondelPlayCard::LuckyDrawSelected(BaseCardPresenter* cardPresenter) {
    ForcePlayCard(cardPresenter);
}

void GondelPlayCard::PlayLastCard() {
    // Removed before anything else, so a second press of the button cannot play again.
    GondelPlayerPresenter::OnWinButtonPressed().Remove(this, &GondelPlayCard::PlayLastCard);
    IPlayer* player = _currentPlayer.Get();
    if (player == nullptr)
        return;
    BaseCardPresenter* last = player->GetLastObject();
    if (last == nullptr)
        return;
    HideLastCardButton();
    ForcePlayCard(last);
}

void GondelPlayCard::EnableDisableCardPlay(bool shouldDisable) {
    PlayCard::EnableDisableCardPlay(shouldDisable);
    // Enabling does not bring the button back; TryLastCard decides when it is shown.
    if (shouldDisable)
        HideLastCardButton();
}

void GondelPlayCard::CallPlayCardCommand(const Card& card, bool shouldReleaseQueue) {
    // Noted before the base class sends the command, so the record is in place when the answer
    // comes.
    _lastCardPlayed = card;
    PlayCard::CallPlayCardCommand(card, shouldReleaseQueue);
}

// Builds one composite parameter with two entries: the card's Type joined to its Value, and the
// special card's usage data. The second entry is sent empty when there is no special card, which
// keeps the number of entries the same.
MMessage GondelPlayCard::GenerateMessage(const Card& card, const std::string& /*additionalData*/) {
    MMessage message(GetPlayCardCommandCode());
    auto composite = std::make_shared<CompositeParam>();
    composite->AddParam(std::make_shared<SimpleParam>(card.Type + card.Value));
    composite->AddParam(std::make_shared<SimpleParam>(
        _currentSpecialCard ? _currentSpecialCard->CardUsageData : ""));
    message.Params.push_back(std::move(composite));
    return message;
}

void GondelPlayCard::SetCurrentSpecialCard(std::shared_ptr<GondelSpecialCard> card) {
    _currentSpecialCard = std::move(card);
}

// Null when there is no turn or it is of another type; callers test for it.
std::shared_ptr<GondelStartTurnCommandDTO> GondelPlayCard::GondelStartTurnCommandDto() const {
    return std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(_turnDto);
}

// Opens the client's hand and offers the win button when the only card left would end the match.
// The result is false on every path: the button's press plays the card later through PlayLastCard.
engine::Task<bool> GondelPlayCard::TryLastCard(IPlayer* player) {
    if (IsLuckyDrawOpen() || player == nullptr)
        co_return false;
    const std::shared_ptr<GondelStartTurnCommandDTO> turn = GondelStartTurnCommandDto();
    const bool hasPlayableCards = turn != nullptr && !turn->PlayableCards.IsEmpty();
    // Done ahead of the checks below, so the client's hand opens even when the button is not
    // offered.
    if (player->IsClient())
        player->EnablePlayableDeck(std::any(_turnDto));
    // Read from the provider's current turn, not from the turn this play was started with. A blank
    // booster card counts as none.
    bool boosterPending = false;
    if (_gameDataProvider != nullptr)
        if (auto current = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(
                _gameDataProvider->CurrentTurnData()))
            boosterPending =
                current->BoosterPlayedCard && !engine::IsBlank(*current->BoosterPlayedCard);
    // One failed condition is enough to withhold the button. In phase 2 of 3 it stays hidden,
    // since the last card there ends just the phase.
    if (boosterPending || !hasPlayableCards || !player->IsClient() || !player->IsLastObject() ||
        IsInNotLastPhase(player->GetPosition()))
        co_return false;
    if (auto* seat = dynamic_cast<GondelPlayer*>(player))
        seat->ShowHidePlayerWinButton(true);
    // This method runs again when a booster changes the playable cards; resubscribing keeps one
    // press from playing twice.
    GondelPlayerPresenter::OnWinButtonPressed().Resubscribe(this, &GondelPlayCard::PlayLastCard);
    co_return false;
}

// The work runs detached and can outlive this object, so it is handed its own share of the alive
// flag.
void GondelPlayCard::EndPlayCard(std::shared_ptr<DTO> dto) {
    engine::Forget(EndPlayCardBody(m_alive, std::move(dto)), "EndPlayCard");
}

engine::Task<void> GondelPlayCard::EndPlayCardBody(std::shared_ptr<bool> alive,
                                                   std::shared_ptr<DTO> dto) {
    DebugLogUtils::Log("EndPlayCard handling", LoggingLevel::Debug);
    IsCardsAnimating = true;
    // Whatever way the answer's handling ends, the flag that holds the next
    // turn back goes with it.
    try {
        co_await ApplyAnswer(alive, std::move(dto));
    } catch (...) {
        IsCardsAnimating = false;
        throw;
    }
    // The flag is static, so this write is valid even if the object was destroyed during the wait.
    IsCardsAnimating = false;
}

// Records the answer, has the handler show it, then chooses between an extra play and the normal
// end. An answer of another type is logged and dropped before any state changes.
engine::Task<void> GondelPlayCard::ApplyAnswer(std::shared_ptr<bool> alive,
                                               std::shared_ptr<DTO> dto) {
    auto answer = std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(dto);
    if (answer == nullptr) {
        DebugLogUtils::Log("Play card dto was not received", LoggingLevel::Error);
        co_return;
    }
    IGameDataProvider* provider = _gameDataProvider;
    std::shared_ptr<PlayCardCommandDTO> previous;
    if (provider != nullptr) {
        // Read before it is overwritten: the opponent's handler compares this earlier play with
        // the new one to tell whether a lucky draw pick is due.
        previous = provider->LastPlayCardData();
        provider->SetLastPlayCardData(answer);
        if (auto turn =
                std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData())) {
            turn->IsBoosterPlayable = answer->BoosterPlayable;
            // An answer without a booster list clears the turn's list instead of leaving the old
            // one in force.
            turn->InGameInstantBoosterPlayableFlag =
                answer->AvailableInGameBoosters.value_or(BoosterNames{});
        }
    }
    const bool isClient = _currentPlayer != nullptr && _currentPlayer->IsClient();
    std::string who;
    if (isClient)
        if (QuarloPlatformUserModel* user = QO::M().User())
            who = "(Player ID=" + std::to_string(user->GetID()) + ")";
    const Card* first = answer->PlayedCardData.PlayedCardData.empty()
                            ? nullptr
                            : &answer->PlayedCardData.PlayedCardData.front();
    // For an opponent at position 1 with no played card the text starts " Position=1, Played Card=
    // ": the name and the card are left blank, and the rest is still logged.
    DataProviderLoggerExtension::LogData(
        provider, LogDataInformationFlag::BasicData | LogDataInformationFlag::PlayerHand,
        Format("{0} Position={1}, Played Card={2} ",
               {who, std::to_string(answer->Position), first ? first->ToString() : ""}) +
            Format(" next position to play={0} isBoosterPlayable={1}",
                   {std::to_string(answer->NextPositionToPlay),
                    engine::BoolText(answer->BoosterPlayable)}));

    // An answer for a seat the match does not have cannot be shown.
    if (_playerDirector != nullptr &&
        _playerDirector->GetPlayerByPosition(answer->Position) == nullptr) {
        DebugLogUtils::Log(
            "Play card dto names no seat at position " + std::to_string(answer->Position),
            LoggingLevel::Error);
        co_return;
    }
    auto* handler = dynamic_cast<IGondelPlayCardHandler*>(_currentPlayCardHandler);
    if (handler == nullptr) {
        DebugLogUtils::Log("Play card handler is not of type IGondelCardHandler",
                           LoggingLevel::Error);
        co_return;
    }
    // Cleared before the handler runs, so the value passed to AllowExtraCardPlay below cannot be
    // left over from an earlier answer.
    _shouldResetsAccumulated = false;
    // Held weakly across the awaits: a reconnect meanwhile rebuilds the
    // seats, and the play with them.
    const engine::Ref<IPlayer> seat = _currentPlayer;
    IPlayer* player = seat.Get();
    // The same seat goes on when the answer names it as next: a seat at position 0 with next
    // position 0 has an extra play, with next position 1 it has not. A seat that has emptied its
    // hand before the last phase is excluded. This is settled before the wait, while the seat is
    // known to be the current one.
    const bool extraPlay = player != nullptr &&
                           player->GetPosition() == answer->NextPositionToPlay &&
                           !DidFinishNotLastPhase(player);
    const bool applied = co_await handler->TryEndPlayCard(
        provider, player, static_cast<IGondelPlayCard*>(this), answer, _turnDto, previous);
    // Members must not be touched past this point if the object went away during the wait.
    if (!*alive)
        co_return;
    player = seat.Get();
    // Life tells a seat that existed and is now gone from one that was never set. The first ends
    // here; the second goes on with a null player.
    if (player == nullptr && seat.Life() != nullptr) {
        DebugLogUtils::Log("Play card answer ends: its seat was rebuilt", LoggingLevel::Debug);
        co_return;
    }
    // A play that was not shown still goes on when the same seat is next, since its extra play has
    // to be opened.
    if (!applied && !extraPlay)
        co_return;
    // An empty hand has nothing to play, so the base class closes the play even if the answer
    // names this seat as next.
    if (auto* seat = dynamic_cast<GondelPlayer*>(player); seat != nullptr && seat->IsDeckEmpty()) {
        PlayCard::EndPlayCard(answer);
        co_return;
    }
    if (extraPlay) {
        const bool allowed =
            co_await handler->AllowExtraCardPlay(answer, _shouldResetsAccumulated, this, player);
        // Opening the extra play can wait on an overlay, so the object and its seat are checked a
        // second time.
        if (!*alive || (seat.Life() != nullptr && seat.Get() == nullptr))
            co_return;
        if (allowed) {
            // This way out does not pass through PlayCard::EndPlayCard, so the game's command
            // queue is enabled here for the extra play to go on.
            QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                             "EndPlayCard");
            co_return;
        }
    }
    // Reached when there is no extra play or the handler refused it; the mark must be down before
    // the next turn, or its owed draw would not be read from the turn record.
    _isExtraTurn = false;
    PlayCard::EndPlayCard(answer);
}

void GondelPlayCard::ChangeCardsAvailabilityStatus(
    std::shared_ptr<GondelClickableCardsStatusDTO> status) {
    CardAvailabilityStatus = std::move(status);
}

// Does nothing while no status has been received, as after a reconnect, which clears it.
void GondelPlayCard::SetCardAvailabilityStatus(CardsAvailabilityStatusType status) {
    if (CardAvailabilityStatus)
        CardAvailabilityStatus->SetCardsAvailabilityStatus(status);
}

// Called once the played card is down, so one card left means the seat is about to finish. In an
// earlier phase that would end only the phase, so nothing is reported.
void GondelPlayCard::TryReportLastCard(IPlayer* player) {
    auto* seat = dynamic_cast<GondelPlayer*>(player);
    if (seat == nullptr || !seat->IsLastObject() || IsInNotLastPhase(seat->GetPosition()))
        return;
    seat->ReportLastCard();
}

// Acts on the seat whose play this is, and only once the director has a client seat.
void GondelPlayCard::HideLastCardButton() {
    if (_playerDirector == nullptr || _playerDirector->GetClientPlayer() == nullptr)
        return;
    if (auto* seat = dynamic_cast<GondelPlayer*>(_currentPlayer.Get()))
        seat->ShowHidePlayerWinButton(false);
}

// True while the seat at this position has phases still to come: of 3 phases, phase 2 gives true
// and phase 3 gives false. Missing game or phase data gives false, so a match without phases is
// treated as being in its last one.
bool GondelPlayCard::IsInNotLastPhase(int32_t playingPosition) {
    if (_gameDataProvider == nullptr)
        return false;
    auto game = std::dynamic_pointer_cast<GondelStartGameCommandDTO>(_gameDataProvider->GameData());
    if (game == nullptr || game->PhaseDataModel == nullptr)
        return false;
    // If no client seat is known this stays false, and the opponent's phase is the one compared.
    bool isClient = false;
    if (IPlayerDirector* director = _gameDataProvider->PlayerDirector())
        if (IPlayer* client = director->GetClientPlayer())
            isClient = client->GetPosition() == playingPosition;
    const int32_t phase =
        isClient ? game->PhaseDataModel->ClientPhase() : game->PhaseDataModel->OpponentPhase();
    return phase < game->PhaseDataModel->NumberOfPhases;
}

// Goes by the stored _isLastPhase mark, not by the phase count that IsInNotLastPhase compares.
bool GondelPlayCard::DidFinishNotLastPhase(IPlayer* player) {
    auto* seat = dynamic_cast<GondelPlayer*>(player);
    return seat != nullptr && seat->IsDeckEmpty() && !_isLastPhase;
}

engine::Task<void> GondelPlayCard::OpenLuckyDraw(IPlayer* player, std::vector<Card> cards) {
    // A finished task lets the awaiting caller carry on as if the overlay had opened and needed
    // nothing more.
    if (!_luckyDraw)
        return engine::CompletedTask();
    return TaskUtils::DoTask(_luckyDraw->OpenLuckyDraw(player, std::move(cards), this),
                             "OpenLuckyDraw", TaskType::Core);
}

engine::Task<void> GondelPlayCard::ReconnectLuckyDraw(IPlayer* player, std::vector<Card> cards) {
    return TaskUtils::DoTask(OpenLuckyDraw(player, std::move(cards)), "OpenLuckyDraw",
                             TaskType::Core);
}

engine::Task<BaseCardPresenter*> GondelPlayCard::ShowOpponentSelect(
    std::optional<Card> selectedCard) {
    // The null reaches the opponent's handler as a missing override, which makes it take a card
    // from the hand.
    if (!_luckyDraw)
        return engine::Task<BaseCardPresenter*>::FromResult(nullptr);
    return TaskUtils::DoTask(_luckyDraw->ShowOpponentSelect(std::move(selectedCard)),
                             "Opponent lucky draw", TaskType::Core);
}

bool GondelPlayCard::IsLuckyDrawOpen() {
    // Also false before InitPlayCard has created the lucky draw.
    return _luckyDraw && _luckyDraw->IsOpen();
}

void GondelPlayCard::RegisterTryPlayCard() {
    SubscribeTryCardPlay();
}

void GondelPlayCard::UnRegisterTryPlayCard() {
    UnsubscribeTryCardPlay();
}

// Can be called again during a play, as AllowExtraCardPlay does; resubscribing keeps a draw from
// releasing the play twice.
void GondelPlayCard::RegisterCardDrawn() {
    DrawCard::OnCardsDrawn().Resubscribe(this, &GondelPlayCard::CardDrawn);
}

void GondelPlayCard::UnRegisterCardDrawn() {
    DrawCard::OnCardsDrawn().Remove(this, &GondelPlayCard::CardDrawn);
}

// A drawn card that is to be played at once goes straight to ForcePlayCard, with no drag by the
// player.
void GondelPlayCard::RegisterDrawAndPlay() {
    DrawCard::DrawAndPlayed().Resubscribe(this, &GondelPlayCard::ForcePlayCard);
}

void GondelPlayCard::UnRegisterDrawAndPlay() {
    DrawCard::DrawAndPlayed().Remove(this, &GondelPlayCard::ForcePlayCard);
}

// Card play is switched off as soon as a draw is requested, not when the cards arrive, so no card
// can be played while the server's answer is awaited.
void GondelPlayCard::RegisterCardDrawnPreCommand() {
    DrawCard::DrawCardRequested().Resubscribe(this, &GondelPlayCard::UnRegisterTryPlayCard);
}

void GondelPlayCard::UnRegisterCardDrawnPreCommand() {
    DrawCard::DrawCardRequested().Remove(this, &GondelPlayCard::UnRegisterTryPlayCard);
}

// A booster can change which cards are playable in the middle of a turn. Only the client's own
// play is affected.
void GondelPlayCard::PlayableBoosterReceived(GondelHand playableCards) {
    if (_currentPlayer == nullptr || !_currentPlayer->IsClient())
        return;
    auto turn = GondelStartTurnCommandDto();
    if (turn == nullptr)
        return;
    // Updated before TryLastCard, which reads this list to decide on the win button.
    turn->UpdatePlayableCards(std::move(playableCards));
    engine::Forget(TryLastCard(_currentPlayer.Get()), "TryLastCard");
}

// Reopens the play after a phase change, once: the listener removes itself first. If the last play
// gave a lucky draw, its overlay opens and the hand's card play is not registered; otherwise the
// hand's card play is.
void GondelPlayCard::CardsPlayableAfterNewPhase() {
    GondelPhase::OnCardsPlayableAfterNewPhase().Remove(this,
                                                       &GondelPlayCard::CardsPlayableAfterNewPhase);
    std::shared_ptr<GondelPlayCardCommandDTO> last;
    if (_gameDataProvider != nullptr)
        last = std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(
            _gameDataProvider->LastPlayCardData());
    if (last == nullptr || last->PlayedCardData.LuckyDraw == nullptr) {
        RegisterTryPlayCard();
        return;
    }
    IPlayer* player = nullptr;
    // The provider is not null here, because the last play was read from it.
    if (IPlayerDirector* director = _gameDataProvider->PlayerDirector())
        player = director->GetPlayerByPosition(last->Position);
    // An event listener cannot wait for the overlay, so the opening runs detached.
    engine::Forget(OpenLuckyDraw(player, last->PlayedCardData.LuckyDraw->Cards), "OpenLuckyDraw");
}
