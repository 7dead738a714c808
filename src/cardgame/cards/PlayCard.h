#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cardgame/cards/IPlayCard.h"
#include "cardgame/records/Card.h"
#include "cardgame/records/DTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/socket/MMessage.h"

class BaseCardPresenter;
class IGameDataProvider;
class IPlayCardHandler;
class IPlayer;
class IPlayerDirector;
class ITurn;
class IViewDirector;

// The framework's play-card logic of one turn: a plain object that the
// match's turn owns and drives. At the start of a turn it chooses whose play
// it is, opens the client's playable cards (or plays the client's last card
// at once), lets the Game queue run and waits at its gate until the server's
// answer to the play arrives. A card the client releases counts as played
// when it was lifted more than PLAY_CARD_THRESHOLD world units above its
// place in the hand, or swiped; a played card leaves the hand, is placed on
// the table, sounds CARD_SET_SOUND_EFFECT_NAME and is sent as the game's
// play-card message ("{{R5}}": one composite with the card's text).
//
// The game's play-card logic derives from it: it supplies the handlers, the
// message code (empty here) and its own play test.
//
// Subscriptions to the class-wide events are removed before they are added,
// so a second start never doubles one, and all are removed when the object
// is destroyed; a play that is still waiting then ends without touching it.
// Not copyable. Main thread only.
class PlayCard : public IPlayCard {
public:
    // Milliseconds waited after the gate opens.
    static constexpr int32_t PLAY_CARD_END_DELAY_MIL = 250;
    // World units a card must be lifted above its place to count as played.
    static constexpr float PLAY_CARD_THRESHOLD = 1.8f;
    static constexpr const char* CARD_SET_SOUND_EFFECT_NAME = "CardSetSoundEffect";

    // Class-wide, per world: a card is about to be played; the client may
    // play.
    static engine::Event<>& StartPlayChosenCard();
    static engine::Event<>& PlayCardAvailable();

    // The play of the turn has ended (EndPlayCard).
    engine::Event<> OnCardPlayed;

    PlayCard();
    virtual ~PlayCard();
    PlayCard(const PlayCard&) = delete;
    PlayCard& operator=(const PlayCard&) = delete;

    ITurn* CurrentTurn() const override { return m_currentTurn; }
    // The handlers of the client's and the opponent's plays; none here.
    virtual IPlayCardHandler* PlayerCardHandler() { return nullptr; }
    virtual IPlayCardHandler* OpponentCardHandler() { return nullptr; }
    // The gate of the turn's play: false while waiting for the answer.
    virtual bool Release() const { return m_release; }
    virtual void SetRelease(bool release) { m_release = release; }
    virtual void SetCurrentTurn(ITurn* turn) { m_currentTurn = turn; }

    // The whole play of a turn: the gate closed, the turn, player,
    // directors and record kept, the handler chosen, the answer awaited
    // (SubscribeToOnPlayCardCommandEvent); then TryLastCard ("Try Last
    // Card", Core): when it played, the Debug line "Auto play last card";
    // otherwise, for the client, its playable cards enabled with turnDto,
    // TryCardPlay subscribed to the released cards and PlayCardAvailable
    // raised. Then the Game queue released ("StartPlayCardLogic"), the gate
    // awaited ("AwaitGate(IsConditionMet)PlayCard", Core) and 250 ms waited
    // ("Delay 250", Delay).
    virtual engine::Task<void> StartPlayCardLogic(IPlayer* player,
                                                  IGameDataProvider* gameDataProvider,
                                                  std::shared_ptr<StartTurnCommandDTO> turnDto,
                                                  ITurn* turn);
    // Stops taking released cards; takes them again when
    // shouldDisableCardPlay is false. Follows the booster events from the
    // start of a play until the play ends or a card is played.
    virtual void EnableDisableCardPlay(bool shouldDisableCardPlay);
    // EndPlayCard on the play-card answer, once.
    virtual void SubscribeToOnPlayCardCommandEvent();
    // A released card: played when CanPlayCard, otherwise back to its place
    // with the selection haptic.
    virtual void TryCardPlay(BaseCardPresenter* cardPresenter);
    virtual bool CanPlayCard(BaseCardPresenter* cardPresenter);
    // StartPlayChosenCard raised; the card taken from the current player's
    // hand, the hand disabled, the card made not interactable and untinted
    // and the hand re-spread; no further card taken; the card placed on the
    // table for the player (not awaited); the sound; CallPlayCardCommand.
    virtual void PlayChosenCard(BaseCardPresenter* cardPresenter);
    // GenerateMessage(card, ""), the card indicator closed, the message sent
    // through the table's socket service. shouldReleaseQueue is the game's.
    void CallPlayCardCommand(const Card& card, bool shouldReleaseQueue) override;
    // GetPlayCardCommandCode() with one composite holding the card's text.
    // additionalData is the game's.
    virtual MMessage GenerateMessage(const Card& card, const std::string& additionalData);
    // Empty here.
    virtual std::string GetPlayCardCommandCode();
    // For the client holding exactly one card: the card marked swiped, its
    // shadow on, TryCardPlay on it; true. Otherwise false.
    engine::Task<bool> TryLastCard(IPlayer* player) override;
    // The answer: the player's turn display ended, OnCardPlayed raised,
    // ReleaseSubscriptions.
    virtual void EndPlayCard(std::shared_ptr<DTO> dto);
    virtual bool IsConditionMet() { return Release(); }
    // Opens the gate and stops hearing the answer and the released cards.
    virtual void ReleaseSubscriptions();

protected:
    // Weak: the seats are rebuilt on a reconnect while a play may wait.
    engine::Ref<IPlayer> _currentPlayer;
    IViewDirector* _viewDirector = nullptr;
    IPlayerDirector* _playerDirector = nullptr;
    std::shared_ptr<StartTurnCommandDTO> _turnDto;
    IPlayCardHandler* _currentPlayCardHandler = nullptr;

    // EnableDisableCardPlay on the booster events (the overlay, the bar's
    // and the in-game boosters' plays), held once while a play is open.
    void SubscribeBoosterEvents();
    void UnsubscribeBoosterEvents();
    // TryCardPlay on the released cards, held once.
    void SubscribeTryCardPlay();
    void UnsubscribeTryCardPlay();

private:
    engine::Task<void> PlayOfTheTurn(std::shared_ptr<bool> alive, IPlayer* player,
                                     std::shared_ptr<StartTurnCommandDTO> turnDto);

    ITurn* m_currentTurn = nullptr;
    bool m_release = false;
    // False once the object is gone: a waiting play checks it before it
    // touches the object again.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // The subscriptions by id, so that the destructor removes them whatever
    // the derived type.
    engine::SubscriptionId m_endPlayCardSubscription;
    engine::SubscriptionId m_tryCardPlaySubscription;
};
