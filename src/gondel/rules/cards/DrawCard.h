#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/records/Card.h"
#include "cardgame/records/DTO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/DrawAndPlayView.h"
#include "gondel/rules/messages/GondelDrawCardCommandDTO.h"

class BaseCardPresenter;
class IGameDataProvider;
class IPlayer;

// Drawing from the draw pile during Gondel turns: whether the client may
// draw now (shown on the pile), the draw request "S3" by tap or on its own,
// the server's draw result animated into the drawing seat's hand, and
// draw-and-play: a single playable card the client drew waits between Play
// and Keep (Keep passes the turn with "S4").
//
// The turn owns one, sets it up and calls it; the play-card step and the
// booster steps listen to its class-wide events. A draw result is handled
// on its own (nobody awaits it) while the Game queue stays locked; the
// handling releases it ("DrawCardReceived") except for a draw that raises
// OnCardsDrawn, whose listeners do. Main thread only.
class DrawCard : public engine::Component {
public:
    // Seconds a draw result waits for a running move of the draw pile.
    static constexpr float ConsumeAnimationTimeout = 5;
    static constexpr float OPPONENT_DRAW_END_SAFE_DELAY = 0.35f;
    static constexpr const char* DRAW_AND_PLAY_ID = "PassNPlayMVP";
    static constexpr int32_t DRAWCARD_RESET_FLOATING_CARDS = -2;
    static constexpr float DELAY_BETWEEN_OPPONENT_CARDS = 0.1f;
    static constexpr float DELAY_BETWEEN_CLIENT_CARDS = 0.2f;

    // Class-wide, per world.
    // The drawn cards reached the hand and none of them can be played now.
    static engine::Event<>& OnCardsDrawn();
    // One of the opponent's drawn cards starts flying (once per card).
    static engine::Event<>& OnCardsDrawAnimationStarted();
    // The client's draw request is about to be sent.
    static engine::Event<>& DrawCardRequested();
    static engine::Event<bool>& OnSetCanDraw();
    // The client chose Play for the drawn card (the pile's presenter).
    static engine::Event<BaseCardPresenter*>& DrawAndPlayed();

    // Keeps the match record and listens to the draw results and the nav
    // bar's quit (each once).
    void Setup(IGameDataProvider* gameDataProvider);
    // Stores and shows the client's right to draw.
    void SetCanDraw(bool canDraw);
    // Sends "S3" and answers true only for the client, with no card played
    // in this turn, while drawing is allowed.
    bool DrawCardRequest(IPlayer* currentPlayingPlayer, bool cardPlayed);
    // Draws without a tap when the client has nothing else to do: no
    // playable card, a draw owed (0 or more) and no playable booster unless
    // frozen out. True when it asked for the draw.
    bool TryAutoDrawCard(IPlayer* player, int32_t numberOfPlayableCards, int32_t accumulatedDraw,
                         bool isBoosterPlayable, bool isInGameBoostersPlayable,
                         bool isPlayerFrozenOut);
    // The server's draw result; its handling runs on its own.
    void DrawCardReceived(std::shared_ptr<DTO> record);
    // Loads and creates the draw-and-play view once; without its template
    // an Error line and no view.
    engine::Task<void> CreateDrawAndPlay();
    // The pile's top card shows the drawn card between Play and Keep until
    // the client chooses or the view goes.
    engine::Task<void> DrawAndPlay(Card card);
    void ActionPerformed(bool isPlay, bool isPass);
    // Sends "S4" and marks Keep.
    void PassClick();
    void PlayClick();
    // The drawn cards (empty cards where the hand is short) from the pile
    // through the view into the seat's hand, 200 ms apart; without a view
    // they go to the seat at once.
    engine::Task<void> AnimatePlayerDrawnCards(std::shared_ptr<GondelDrawCardCommandDTO> record,
                                               IPlayer* player, int32_t numberOfCards);
    // The opponent's drawn cards fly to its hand 100 ms apart, then 0.35 s.
    engine::Task<void> AnimateOpponentDrawCards(std::shared_ptr<GondelDrawCardCommandDTO> record,
                                                IPlayer* player, int32_t numberOfCards);
    // Stops listening, blocks drawing, removes the view; a draw result being
    // handled releases the queue and skips its animations.
    void Reset();
    void DestroyDrawAndPlay();
    void PlayerQuit();

    bool CanDrawCard() const { return _canDrawCard; }
    DrawAndPlayView* DrawAndPlayViewInstance() const { return _drawAndPlayView.Get(); }

protected:
    void Destroyed() override;

private:
    engine::Task<void> HandleDrawResult(std::shared_ptr<DTO> record);
    engine::Task<void> CreateView();
    engine::Task<void> ChooseDrawnCard(Card card);
    engine::Task<void> AnimatePlayer(std::shared_ptr<GondelDrawCardCommandDTO> record,
                                     IPlayer* player, int32_t numberOfCards);
    engine::Task<void> AnimateOpponent(std::shared_ptr<GondelDrawCardCommandDTO> record,
                                       IPlayer* player, int32_t numberOfCards);
    BaseCardPresenter* TakePileCard() const;
    bool ViewIsGone() const;
    void Unsubscribe();

    bool _canDrawCard = false;
    engine::Ref<DrawAndPlayView> _drawAndPlayView;
    bool _isPlay = false;
    bool _isPass = false;
    bool _isReset = false;
    IGameDataProvider* _gameDataProvider = nullptr;
    // The view's creation has started; a second draw result waits for it.
    bool m_creatingView = false;
};
