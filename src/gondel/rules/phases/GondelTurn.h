#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "cardgame/records/DTO.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "cardgame/table/Turn.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

class DrawCard;
class GondelConsumeCard;
class GondelFreezeTurn;
class GondelHintController;
class GondelPlayCard;
class GondelTurnIndicatorView;
struct GondelClickableCardsStatusDTO;
struct GondelReconnectCommandDTO;
struct GondelStartTurnCommandDTO;
class IPlayer;

// Runs the turns of a Gondel match on the client. The round hands it each
// start of a turn ("G3", already stored as the match's current turn); the
// turn shows the owed draw on the floating deck, waits for a played card
// still being animated, marks the seat in turn, applies the freeze state,
// ends a frozen-out client's turn with "S4", draws for a client who has
// nothing else to do, starts the seats' timers, opens play and drawing,
// shows the hints and, once the play of the turn is over, releases the
// socket's Game queue so that the next message of the match runs.
//
// It owns the freeze turn and the play-card step of the match; the draw pile
// component and the turn arrows are set in the template. A reconnect
// (SetIsReconnecting) ends every wait and stops a running play before it
// releases the queue, so that only the reconnect's own play goes on.
//
// Every class-wide subscription is removed before it is added and removed
// again by DestroyTurn and when the component goes. Main thread only.
class GondelTurn : public Turn {
public:
    // Frames between the end of a play and the release of the Game queue.
    static constexpr int32_t RELEASE_TURN_DELAY_FRAMES = 30;

    GondelTurn();
    ~GondelTurn() override;

    // Set in the template.
    engine::Ref<GondelTurnIndicatorView> _turnIndicatorView;
    engine::Ref<DrawCard> _drawCard;
    // Seconds after the server's end of a frozen-out turn before the Game
    // queue is released.
    float _unfreezeDelay = 0.5f;

    void InitTurn(IGameDataProvider* gameDataProvider) override;
    // The whole start of a turn; ends when the play of the turn is over (or
    // at once for a bad record, a reconnect or a frozen-out client).
    engine::Task<void> StartTurn(std::shared_ptr<StartTurnCommandDTO> dto) override;
    void DestroyTurn() override;
    // Rebuilds the running turn from the reconnect answer; its play goes on
    // without being awaited.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> reconnectDto) override;
    void SetEndRound() override;
    void CardPlayed() override;
    void SetIsReconnecting(bool isReconnecting) override;
    // "G6" (or a status the reconnect makes): only TurnTimeExpired is acted
    // on; a status from the server files a bug report first.
    void PlayerStatusReceived(std::shared_ptr<DTO> dto) override;

    // True when the client in turn is frozen out and owes nothing: its turn
    // is ended with "S4".
    bool HandleFreezeTurn(std::shared_ptr<GondelStartTurnCommandDTO> turnDto);
    // The server's "S4" after a frozen-out end of turn.
    void ReleaseQueueAfterClientFreezeEndTurn(std::shared_ptr<DTO> dto);
    // The play of the seat's turn, up to the release of the Game queue.
    engine::Task<void> EvaluateTurn(std::shared_ptr<GondelStartTurnCommandDTO> turnDto,
                                    IPlayer* player);
    // Both seats' turn timers from the current turn record.
    void InitializePlayersOnStartTurn(IPlayer* player);
    // Replaces the running hints with a new run; nothing without a
    // controller.
    void ShowHints(GondelHintController* hintController);
    void CancelHints();

    void DrawCardRequest();
    void AutoDrawForExtraPlay();
    void AllowDraw();
    void SetCannotDraw();
    void OnCardPlayed();
    void SetGlobalTimer();
    // Replays for the client a booster played before the connection was lost.
    void ReconnectBoosterPlayed(std::shared_ptr<GondelReconnectCommandDTO> reconnectDto,
                                bool didPlayInGameBooster, bool didPlaySuperCubeBooster);

    // The provider's hint controller when it is the game's, or null.
    GondelHintController* GetGondelHintController() const;
    // Raised on a refused click or draw; only finds the seat in turn.
    void ActiveSupportAlert();
    void ActiveSupportAlert(std::shared_ptr<GondelClickableCardsStatusDTO> status);

    GondelPlayCard* PlayCardStep() const { return _gondelPlayCard.get(); }
    GondelFreezeTurn* FreezeTurn() const { return _gondelFreezeTurn.get(); }
    bool IsCardPlayed() const { return _cardPlayed; }

    // The seconds the seat's turn timer starts with: turnTime less the
    // whole seconds since the server's start, kept within 0 and turnTime
    // so that a device clock ahead or behind the server's never shows a
    // negative or an over-long timer.
    static int32_t TurnTimerSeconds(int32_t turnTime, int64_t startPlayingTimeMs, int64_t nowMs);

protected:
    void Destroyed() override;

private:
    engine::Task<void> StartTurnBody(std::shared_ptr<StartTurnCommandDTO> dto);
    engine::Task<void> EvaluateTurnBody(std::shared_ptr<GondelStartTurnCommandDTO> turnDto,
                                        IPlayer* player);
    engine::Task<void> ReconnectBody(std::shared_ptr<ReconnectCommandDTO> reconnectDto);
    engine::Task<void> ShowHintBody(engine::Task<bool> hint);
    engine::Task<void> ReleaseAfterUnfreezeDelay();
    // The floating deck shows the owed draw; a deck that stays busy past its
    // wait is logged and the turn goes on with the decks as they are.
    engine::Task<void> ShowOwedDraw(GondelConsumeCard* deck, int32_t accumulatedDraw);
    std::shared_ptr<GondelStartTurnCommandDTO> CurrentGondelTurn() const;
    IPlayer* SeatAt(int32_t position) const;
    void UnsubscribeDrawRequest();

    std::unique_ptr<GondelFreezeTurn> _gondelFreezeTurn;
    std::unique_ptr<GondelPlayCard> _gondelPlayCard;
    bool _cardPlayed = false;
    std::optional<int32_t> _overrideTurnTime;
    std::unique_ptr<engine::CancellationTokenSource> _hintCancellationTokenSource;
};
