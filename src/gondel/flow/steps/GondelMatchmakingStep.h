#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "cardgame/matchmaking/MatchmakingStep.h"
#include "cardgame/records/DTO.h"
#include "engine/anim/ClipInfo.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

class GondelMatchMakingPresenter;
class IGameDataProvider;
class QuarloPlatformUserModel;
class SocketCommunicationService;
struct LobbyTableModel;

// The first step of a Gondel match. It makes sure the match socket is
// connected, sends the find-game request "L1" through the framework's step,
// keeps "G1" as the match's game data and stays open until the first "G2"
// has arrived and 0.7 of the opponent-found clip has played. It does not
// show a matchmaking screen: the scene "MatchMaking" holds it.
//
// While it waits it watches the socket: lost before "G1", the player goes
// back to the lobby; lost after it, the socket has 10 s of frame time to
// come back, then the game is asked for again ("G8": by the match director
// through the socket service's reconnect request when the service knows the
// game, else by the step) or the player goes to the lobby. Every return to
// the lobby ends the match's step queue here: the start then never
// completes, and its wait ends with the table scene, so no later step runs
// on a match without game data.
//
// The table and the user of "L1" come from PlayerAndTableData(), which the
// game's root sets while it is the live root; unset, nothing is sent and the
// player goes back to the lobby. Main thread only.
class GondelMatchmakingStep : public MatchmakingStep {
public:
    using PlayerAndTable = std::pair<std::shared_ptr<LobbyTableModel>, QuarloPlatformUserModel*>;
    using PlayerAndTableHook = std::function<PlayerAndTable()>;

    static constexpr int32_t TRY_SOCKET_RECONNECT_DELAY = 10;
    // 0.7 as single precision holds it, widened.
    static constexpr double PERCENT_FROM_MM_CLIP_TO_WAIT = 0.699999988079071;
    static constexpr const char* OPPONENT_FOUND_SOUND = "MatchMakingOpponentFound";

    // Raised once, when the first "G2" arrived. World-scoped.
    static engine::Event<>& OnMatchmakingStepDone();
    // The (selected lobby table, signed-in user) pair for "L1", asked anew
    // at each request. World-scoped; set by the game's root.
    static PlayerAndTableHook& PlayerAndTableData();

    // The matchmaking screen's opponent-found clip; its length sets the wait
    // after the first "G2". Without a name there is no wait (Warn line).
    engine::ClipInfo _oppFoundMatchmakingClip;
    // The screen's presenter when it is the game's; else null.
    engine::Ref<GondelMatchMakingPresenter> _gondelMatchMakingPresenter;

    // The framework's subscriptions, then "G1" and "G2".
    void InitStep(IGameDataProvider* context) override;
    // Connection, "L1", then the gate; see the class comment.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // Opens the gate and clears the screen, then asks for tracking event
    // 104 again; completes at once.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;
    // The match was cleared (a give-up of the socket, a refusal): it is on
    // its way out already, so the step unsubscribes and sends nobody to the
    // lobby a second time when its dropped waits end.
    void DestroyImmediate(const std::any& context) override;

protected:
    PlayerAndTable GetPlayerAndTableData() override;
    void GetDataFromMMGameItem() override;
    // Unsubscribes, clears the screen (the gate opens) and asks the table's
    // socket service for the lobby.
    void ReturnToLobby() override;
    // The framework's, the connection handler, "G1" and "G2".
    void UnsubscribeEvents() override;

private:
    engine::Task<void> StartBody();
    // Waits until the table's lobby move destroys the step.
    engine::Task<void> StayUntilTheTableGoes();
    void G1Returned(std::shared_ptr<DTO> dto);
    void RoundCommandArrived(std::shared_ptr<DTO> dto);
    engine::Task<void> RoundCommandBody();
    void OnSocketConnectionStatusChanged(bool isConnected);
    engine::Task<void> TryReconnectingToGame(SocketCommunicationService* service, int32_t gameId);
    void SendGameStartAnalytics();
    void RemoveConnectionHandler();

    // The match left for the lobby, through this step or cleared.
    bool m_returnedToLobby = false;
    // A wait for the lost socket is running.
    bool m_tryingToReconnect = false;
};
