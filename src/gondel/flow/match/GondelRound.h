#pragma once

#include <any>
#include <functional>
#include <memory>

#include "cardgame/table/Round.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class DealCards;
class GondelPhase;
class GondelPreEndGameStep;
class MomentumFlow;
struct BattlePassEndGameCommandDTO;

// The round step of a Gondel match: from the first deal to the end of the
// game "G5". Each round stamps its start time, initialises the phase step,
// plays the momentum flow, deals the hands and the first discard, then
// releases the Game queue ("StartRound") and leaves the turns to the
// framework's round; "G4" runs the end of the round. A reconnect rebuilds
// hands, phases and turn without animation and releases nothing.
//
// The deal, momentum flow, phase step and pre-end-game step are set in the
// match template beside the framework round's turn and end of round. While
// enabled the step keeps the momentum status "GK" and the revive status
// "GI" subscribed once. The game root's battle-pass end-of-game record
// ("H5") goes through the class-wide hook BattlePassEndGameData, which the
// root sets (this target does not link the lobby). Main thread only.
class GondelRound : public Round {
public:
    // Takes the "H5" record; unset, the record is dropped with a Debug line.
    // Per world.
    using BattlePassEndGameHook = std::function<void(std::shared_ptr<BattlePassEndGameCommandDTO>)>;
    static BattlePassEndGameHook& BattlePassEndGameData();

    // Set in the template.
    engine::Ref<::DealCards> _dealCards;
    engine::Ref<::MomentumFlow> _momentumFlow;
    engine::Ref<GondelPhase> _phase;
    engine::Ref<GondelPreEndGameStep> _preEndGame;

    // Empties the selected booster symbols, unregisters the pre-end-game
    // step, destroys the deal, releases the handlers and closes the gate.
    void DestroyImmediate(const std::any& context) override;
    // The rebuild from "G8"; owned by the component.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;
    // Also closes the revive flow when a reconnect begins.
    void SetReconnecting(bool isReconnecting) override;
    // One round's start; owned by the component. During a reconnect it only
    // releases the Game queue.
    engine::Task<void> StartRound(std::any context) override;
    // "G4": the end of the round, not awaited.
    void EndRoundArrived(std::shared_ptr<DTO> dto) override;
    engine::Task<void> EndRound(std::shared_ptr<DTO> dto) override;
    // "G5": the phase step's end of game first, then the framework's.
    void EndGameReceived(std::shared_ptr<DTO> dto) override;
    // The framework round's handlers, then the phase step's.
    void RegisterEvents() override;
    void ReleaseEvents() override;
    void BattlePassEndGameCommandArrived(std::shared_ptr<DTO> dto) override;
    // "GI": a new revive model of the match from the record.
    void ReviveStatusReceivedFromServer(std::shared_ptr<DTO> dto);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Task<void> StartRoundBody(std::any context);
    engine::Task<void> ReconnectBody(std::shared_ptr<ReconnectCommandDTO> dto);
    engine::Task<void> EndRoundArrivedBody(std::shared_ptr<DTO> dto);
    engine::Task<void> EndRoundBody(std::shared_ptr<DTO> dto);
    // The client's momentum cards: the flow at a round in momentum (shown at
    // once on a reconnect), destroyed otherwise.
    engine::Task<void> HandleMomentum();
    void MomentumStatusArrived(std::shared_ptr<DTO> dto);
    void HidePlayersStats();
};
