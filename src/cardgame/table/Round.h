#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/records/DTO.h"
#include "cardgame/steps/GameStep.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/AnalyticsEvent.h"

class EndRound;
class IGameDataProvider;
class Turn;

// The step that spans every round and turn of a match, from the end of the
// start-game step to the end of the game "G5". While it runs it holds the
// round's and turn's server messages and drives the match's turn and its
// end-of-round component, both set in the template. Its gate opens on "G5"
// (or when the step is destroyed); the step director then moves on.
//
// The game derives its round from this one: StartRound sets a round up (and
// releases the Game queue), EndRoundArrived runs EndRound, and
// BattlePassEndGameCommandArrived takes the game's "H5" record. Here those
// three only subscribe, or do nothing.
//
// A turn reminder "GC" that finds the opponent (or nobody) in turn is an
// error: it is sent to analytics ("Game:RequiredGC"), reported as a bug for
// the users whose id ends in a digit listed by the remote setting
// "TurnReminderLastDigitFilter" ({"userIdDigits": [3, 7]}), and raises
// OnWrongPlayerTurn, on which the match director reconnects.
//
// Every subscription is made once (removed first); none is left after "G5"
// or the step's destruction. The waits belong to the component. Main thread
// only.
class Round : public GameStep {
public:
    // Raised by a turn reminder that finds the wrong player in turn.
    // World-scoped, like the commands' events.
    static engine::Event<>& OnWrongPlayerTurn();
    // "Game" and the game-analytics channel "GameStats".
    static const std::vector<std::string>& analyticsEventChannels();

    // Set in the template.
    engine::Ref<::EndRound> _endRound;
    engine::Ref<::Turn> _turn;

    Round();

    // Keeps the match record, reads the remote setting once, subscribes the
    // inventory handler ("GJ") already, then initialises the turn and the
    // end-of-round component with the record.
    void InitStep(IGameDataProvider* context) override;
    // Closes the gate, awaits StartRound(context) ("StartRound(context)",
    // General), then waits at the gate ("AwaitGate(IsConditionMet) Round",
    // General). Owned by the component.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // Opens the gate, removes every handler and destroys the turn.
    void DestroyImmediate(const std::any& context) override;
    // Destroys the turn and subscribes every handler again. Completes at
    // once; the game rebuilds the round after it.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;
    // The step's mark, and the turn's.
    void SetReconnecting(bool isReconnecting) override;

    // One round's start: the match record (IGameDataProvider*) for the
    // first round, the "G2" record for every later one. Here: RegisterEvents,
    // completing at once.
    virtual engine::Task<void> StartRound(std::any context);
    bool IsConditionMet() const override { return Release; }
    // "G4": nothing here.
    virtual void EndRoundArrived(std::shared_ptr<DTO> dto);
    // The end of a round: the banner removed, every support text closed,
    // the end-of-round component's StartEndRound awaited
    // ("_endRound.StartEndRound", General), the turn reset for a new round,
    // and the Game queue released ("EndRound"). Owned by the component.
    virtual engine::Task<void> EndRound(std::shared_ptr<DTO> dto);
    // "G5": keeps the record (null for another kind), removes every handler,
    // opens the gate and releases the Game queue ("EndGameReceived").
    virtual void EndGameReceived(std::shared_ptr<DTO> dto);
    // "G3": keeps the record (null for another kind) as the current turn and
    // starts the turn's StartTurn ("_turn.StartTurn(dto)", General) without
    // awaiting it.
    virtual void StartTurn(std::shared_ptr<DTO> dto);
    // "GC": see the class comment.
    virtual void TurnReminderReceived();
    // Removes, then subscribes the seven handlers: "G2", "G4", "G3", "G5",
    // "GC", "GJ" and the game's "H5" (BattlePassEndGameCommandEvents).
    virtual void RegisterEvents();
    // Removes the seven; one that is not subscribed is skipped.
    virtual void ReleaseEvents();
    // "H5": nothing here.
    virtual void BattlePassEndGameCommandArrived(std::shared_ptr<DTO> dto);

    bool IsReleased() const { return Release; }
    void SetRelease(bool value) { Release = value; }
    // The last digits of the user ids that report a wrong turn reminder, as
    // read at initialisation.
    const std::vector<int64_t>& PermittedUserIDsLastDigits() const {
        return _userIDsPermittedToGenerateLogs;
    }

protected:
    // DestroyImmediate with an empty context.
    void Destroyed() override;

    IGameDataProvider* _gameDataProvider = nullptr;
    AnalyticsEvent eventRequiredGc;
    std::vector<int64_t> _userIDsPermittedToGenerateLogs;

private:
    // "G2" (not the match's first): keeps the record (null for another kind)
    // as the round, sends "Game:StartRound" with its round number (1 without
    // a record) and starts StartRound(record) ("StartRound(obj)", General)
    // without awaiting it.
    void StartRoundCommandArrived(std::shared_ptr<DTO> dto);
    // "GJ": keeps an inventory record; another kind changes nothing.
    void InventoryCommandArrived(std::shared_ptr<DTO> dto);
    // "Wrong Player Turn" through the bug reporter, when the signed-in
    // user's id ends in a permitted digit.
    void GenerateBugReport();
    // The setting's "userIdDigits" as numbers, in order. Absent, empty, not
    // a JSON object, without the member, not an array or holding anything
    // but whole numbers: an empty list (the last two kinds with a Warn line).
    std::vector<int64_t> GetPermittedUserIDsLastDigits();

    engine::Task<void> StartStepBody(IGameDataProvider* context);
    engine::Task<void> StartRoundBody(std::shared_ptr<DTO> dto);
    engine::Task<void> StartTurnBody(std::shared_ptr<DTO> dto);
    engine::Task<void> EndRoundBody(std::shared_ptr<DTO> dto);
};
