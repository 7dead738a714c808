#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/cards/PlayCard.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "gondel/rules/cards/CardGestureData.h"
#include "gondel/rules/cards/CardsAvailabilityStatusType.h"
#include "gondel/rules/cards/IGondelPlayCard.h"
#include "gondel/rules/messages/GondelClickableCardsStatusDTO.h"
#include "gondel/rules/specialcards/ILuckyDrawHandler.h"

class GondelOpponentPlayCardHandler;
struct GondelPlayCardCommandDTO;
class GondelPlayerPlayCardHandler;
class GondelSpecialCard;
class GondelHand;
class LuckyDraw;

// The Gondel play of one turn on the framework's play-card logic: a card
// released above PLAY_CARD_RED_DRAG_ZONE_THRESHOLD of the screen height (or
// swiped) is played, its gesture classified, and handed to the client's
// handler; the server's answer "S1" to either seat's play goes to that
// seat's handler, and then decides whether the same seat plays again (the
// extra play) or the play ends. It also offers the tap to win on the last
// card of the last phase and opens the lucky draw.
//
// The turn owns one for the match. Subscriptions to the class-wide events
// are removed before they are added and all are removed when it is
// destroyed; an answer still being applied then stops without touching it.
// Main thread only.
class GondelPlayCard : public PlayCard, public IGondelPlayCard, public ILuckyDrawHandler {
public:
    static constexpr float PLAY_CARD_RED_DRAG_ZONE_THRESHOLD = 0.35f;
    static constexpr float PLAY_CARD_YELLOW_DRAG_ZONE_THRESHOLD = 0.40f;

    // A played card is being thrown or its answer applied; the next turn
    // waits while it is set. Cleared when a match's step is made and when
    // it goes.
    static inline bool IsCardsAnimating = false;
    // The server allowed an extra play but no card of the hand may be
    // played; the turn draws. Per world.
    static engine::Event<>& NoCardsForExtraPlay();

    GondelPlayCard();
    ~GondelPlayCard() override;

    IPlayCardHandler* PlayerCardHandler() override;
    IPlayCardHandler* OpponentCardHandler() override;
    ITurn* CurrentTurn() const override { return PlayCard::CurrentTurn(); }

    // Creates the lucky draw.
    void InitPlayCard();
    engine::Task<void> StartPlayCardLogic(IPlayer* player, IGameDataProvider* gameDataProvider,
                                          std::shared_ptr<StartTurnCommandDTO> turnDto,
                                          ITurn* turn) override;
    // The base's, and when disabling the win button hidden too.
    void EnableDisableCardPlay(bool shouldDisable) override;
    bool CanPlayCard(BaseCardPresenter* cardPresenter) override;
    // StartPlayChosenCard raised, the card to the chosen handler.
    void PlayChosenCard(BaseCardPresenter* cardPresenter) override;
    // LastCardPlayed kept, then the base's send.
    void CallPlayCardCommand(const Card& card, bool shouldReleaseQueue) override;
    // "S1" with one composite: the card's text and the current special
    // card's usage data ("" without one).
    MMessage GenerateMessage(const Card& card, const std::string& additionalData) override;
    std::string GetPlayCardCommandCode() override { return "S1"; }
    // Never plays by itself: offers the tap to win; false.
    engine::Task<bool> TryLastCard(IPlayer* player) override;
    // The answer "S1", applied without being awaited.
    void EndPlayCard(std::shared_ptr<DTO> dto) override;
    void ReleaseSubscriptions() override;

    void EndTurnArrived(std::shared_ptr<DTO> dto);
    void CardDrawn();
    // No more plays or draw-and-play, the gate open, the win button hidden,
    // the hand disabled.
    void ReleasePlayCard();
    void Reconnect();
    void SetIsReconnecting(bool isReconnecting) { _isReconnecting = isReconnecting; }
    bool IsReconnecting() const override { return _isReconnecting; }

    // Plays a card without a gesture: marked swiped and shadowed, then
    // TryCardPlay.
    void ForcePlayCard(BaseCardPresenter* cardPresenter);
    void LuckyDrawSelected(BaseCardPresenter* cardPresenter) override;
    // The win button's handler.
    void PlayLastCard();
    CardGestureType GetLastGesture() override { return _gestureAnalyzer.GetLastGesture(); }

    void ChangeCardsAvailabilityStatus(
        std::shared_ptr<GondelClickableCardsStatusDTO> status) override;
    std::shared_ptr<GondelClickableCardsStatusDTO> GetCardAvailabilityStatus() const {
        return CardAvailabilityStatus;
    }
    void SetCardAvailabilityStatus(std::shared_ptr<GondelClickableCardsStatusDTO> status) override {
        CardAvailabilityStatus = std::move(status);
    }
    // Nothing without a stored record.
    void SetCardAvailabilityStatus(CardsAvailabilityStatusType status);

    void TryReportLastCard(IPlayer* player) override;
    void HideLastCardButton();
    bool IsInNotLastPhase(int32_t playingPosition) override;
    bool DidFinishNotLastPhase(IPlayer* player);

    engine::Task<void> OpenLuckyDraw(IPlayer* player, std::vector<Card> cards) override;
    engine::Task<void> ReconnectLuckyDraw(IPlayer* player, std::vector<Card> cards);
    engine::Task<BaseCardPresenter*> ShowOpponentSelect(std::optional<Card> selectedCard) override;
    bool IsLuckyDrawOpen() override;
    LuckyDraw* GetLuckyDraw() const { return _luckyDraw.get(); }

    void RegisterTryPlayCard() override;
    void UnRegisterTryPlayCard() override;
    void RegisterCardDrawn() override;
    void UnRegisterCardDrawn() override;
    void RegisterDrawAndPlay() override;
    void UnRegisterDrawAndPlay() override;
    void RegisterCardDrawnPreCommand();
    void UnRegisterCardDrawnPreCommand();

    void PlayableBoosterReceived(GondelHand playableCards);
    void CardsPlayableAfterNewPhase();

    // IGondelPlayCard's fields.
    int32_t CurrentAccumulatedCards() const override { return _currentAccumulatedCards; }
    void SetCurrentAccumulatedCards(int32_t value) override { _currentAccumulatedCards = value; }
    bool IsExtraTurn() const override { return _isExtraTurn; }
    void SetIsExtraTurn(bool value) override { _isExtraTurn = value; }
    bool ShouldResetsAccumulated() const { return _shouldResetsAccumulated; }
    void SetShouldResetsAccumulated(bool value) override { _shouldResetsAccumulated = value; }
    std::shared_ptr<GondelSpecialCard> CurrentSpecialCard() const override {
        return _currentSpecialCard;
    }
    void SetCurrentSpecialCard(std::shared_ptr<GondelSpecialCard> card) override;
    engine::CancellationTokenSource& PlayCardCancellationToken() override {
        return _playCardCancellationToken;
    }
    void SetPlayCardCancellationToken(engine::CancellationTokenSource source) override {
        _playCardCancellationToken = std::move(source);
    }
    std::shared_ptr<GondelStartTurnCommandDTO> GondelStartTurnCommandDto() const override;
    bool IsLastPhase() const { return _isLastPhase; }
    void SetIsLastPhase(bool value) override { _isLastPhase = value; }
    const std::optional<Card>& LastCardPlayed() const override { return _lastCardPlayed; }
    void SetLastCardPlayed(std::optional<Card> card) override { _lastCardPlayed = std::move(card); }

private:
    engine::Task<void> ApplyAnswer(std::shared_ptr<bool> alive, std::shared_ptr<DTO> dto);
    engine::Task<void> EndPlayCardBody(std::shared_ptr<bool> alive, std::shared_ptr<DTO> dto);
    void RemoveStepSubscriptions();
    void UnsubscribeSpecialCardStatus();

    std::unique_ptr<GondelPlayerPlayCardHandler> _playerCardHandler;
    std::unique_ptr<GondelOpponentPlayCardHandler> _opponentCardHandler;
    bool _shouldResetsAccumulated = false;
    std::shared_ptr<GondelSpecialCard> _currentSpecialCard;
    engine::CancellationTokenSource _playCardCancellationToken;
    std::shared_ptr<GondelClickableCardsStatusDTO> CardAvailabilityStatus;
    std::optional<Card> _lastCardPlayed;
    int32_t _currentAccumulatedCards = -1;
    bool _isExtraTurn = false;
    bool _isLastPhase = false;
    IGameDataProvider* _gameDataProvider = nullptr;
    CardGestureData _gestureAnalyzer;
    std::unique_ptr<LuckyDraw> _luckyDraw;
    bool _isReconnecting = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
