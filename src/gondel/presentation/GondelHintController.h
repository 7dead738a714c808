#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cardgame/cards/HintController.h"
#include "cardgame/records/DTO.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/socket/QueueTypes.h"

class PlayerInGameBoosterGameStep;

// The in-game hints of a Gondel match for the local player: a booster
// button's hint animation when a booster is worth playing now, and the draw
// pile's arrow when nothing can be played. The hints are decided from a small
// analysed state, run as cancellable tasks sharing one hint source, and
// re-evaluated after every game command that changes the state of play.
//
// No hints are called for while the player can play a card and the opponent
// is not on its last card. The subscriptions are made when the booster step
// registers and removed by Dispose or when the component is destroyed (the
// command manager outlives the table scene). Main thread only.
class GondelHintController : public HintController {
public:
    static constexpr int32_t DefaultAnimationTimes = 2;
    static inline const std::string KING_PLUS_BOOSTER = "LKP";
    static inline const std::string DRAW_FOUR_BOOSTER = "LD4";

    struct GameState {
        bool IsBotLastCard = false;
        bool IsPlayerLastCard = false;
        bool CanPlayCards = false;
        bool IsPlus4InGameBoosterAvailable = false;
        bool IsKingInGameBoosterAvailable = false;

        // Whether the state calls for no hint at all.
        bool NeedsNoHint() const { return CanPlayCards && !IsBotLastCard; }
    };

    // Keeps the step and subscribes to the command manager and "G5"; true.
    bool SetBoosterGameStep(PlayerInGameBoosterGameStep* boosterGameStep) override;
    // Shows the hints the state of the moment calls for; true when a hint
    // scenario ran. Hints stopped by the caller's token stop only this call.
    engine::Task<bool> ShowHint(engine::CancellationToken cancellationToken = {});
    // Starts the hints again, not awaited, on the player's turn when the
    // state calls for them.
    void RestartHintsAfterBoosterClick() override;
    // Cancels every running hint and drops the hint source.
    void StopAllHints();
    bool AreHintsRunning() const;
    bool ShouldContinueHints();
    // Removes both subscriptions and drops the hint source.
    void Dispose();
    // "G5": the hints end without a line.
    void EndGameArrived(std::shared_ptr<DTO> dto);
    // After each command the manager ran: the Game queue's state-changing
    // codes re-evaluate the hints.
    void OnCommandExecuted(QueueTypes queue, const std::string& code);

    PlayerInGameBoosterGameStep* BoosterGameStep() const { return _boosterGameStep; }

protected:
    void Destroyed() override;

    PlayerInGameBoosterGameStep* _boosterGameStep = nullptr;
    std::unique_ptr<engine::CancellationTokenSource> _hintCancellationTokenSource;

private:
    GameState AnalyzeGameState();
    bool IsPlayerTurn();
    bool IsBotLastCard();
    bool IsPlayerLastCard();
    bool CanPlayCards();
    bool IsBoosterAvailable(const std::string& cardId);
    static bool IsGameStateChangingCommand(const std::string& code);
    engine::Task<bool> ExecuteHintStrategy(GameState state, engine::CancellationToken token);
    engine::Task<bool> HandleBotLastCardScenario(GameState state, engine::CancellationToken token);
    engine::Task<bool> HandlePlayerLastCardScenario(GameState state,
                                                    engine::CancellationToken token);
    // The one booster's hint when it is available, then the draw hint unless
    // the player can play.
    engine::Task<bool> BoosterThenDraw(bool boosterAvailable, std::string booster, GameState state,
                                       engine::CancellationToken token);
    engine::Task<bool> HandleNoPlayableCardsScenario(GameState state,
                                                     engine::CancellationToken token);
    engine::Task<void> TriggerAvailableBoosterHints(GameState state, int32_t times,
                                                    engine::CancellationToken token);
    engine::Task<void> TriggerHintAnimation(std::string hintType, int32_t times,
                                            engine::CancellationToken token);
    engine::Task<void> TriggerDrawAnimation(engine::CancellationToken token);
    bool WasLastCardPlusTwo();
    void DropHintSource();
    void RemoveSubscriptions();

    // False once the component is destroyed: a strategy still in flight
    // checks it after each wait before it touches the controller again.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
