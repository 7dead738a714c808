#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/records/DTO.h"
#include "cardgame/records/IllegalStatusData.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

class AwardsDirector;
class GameStepsDirector;
class HintController;
class PlayerDirector;
class SocketCommunicationService;
class ViewDirector;

// The root component of one match, made by the game-state service from the
// match's template; every object of the match hangs under it. When it
// starts it keeps the screen awake, connects the table's socket (the match
// goes on when that fails), builds the match record from the directors its
// template wires to it, has the step queue initialise every step, follows
// the match's class-wide events, loads the reconnect overlay and runs the
// steps one after another.
//
// It owns the reconnect of a running match: a request from the match side
// (a bad move status, a wrong-turn reminder, a return from the background)
// is honoured only while the current step is a Round; "G8" [game id, user
// id, login token] goes out behind the overlay, and an accepted answer is
// applied by every step before the overlay goes. A pass always ends with
// the overlay hidden; a step that fails it sends the match to the lobby.
// A socket that gives up its reconnect series clears the match, and so does
// a "G8" that no answer follows within RECONNECT_ANSWER_TIMEOUT (a server
// that lost the match), on the way to the lobby. Once the game has ended
// there is nothing to rejoin: a lost socket shows no overlay then.
//
// Destroying it releases the events, gives the screen's sleep back to the
// system and destroys the overlay. Main thread only.
class GameDirector : public engine::Component {
public:
    static constexpr const char* RECONNECT_OVERLAY_KEY = "ReconnectOverlay";
    // The funnel tracking events of the match's socket connection.
    static constexpr int32_t MATCH_STARTING_SOCKET_CONNECTION = 101;
    static constexpr int32_t MATCH_SOCKET_CONNECTION_ESTABLISHESD = 102;
    // How long a "G8" waits for its answer, in real time.
    static constexpr engine::Duration RECONNECT_ANSWER_TIMEOUT = engine::Seconds(30);

    // Set in the match's template; the director never creates them. The
    // hint controller may be missing.
    engine::Ref<GameStepsDirector> _gameStepsDirector;
    engine::Ref<PlayerDirector> _playerDirector;
    engine::Ref<ViewDirector> _viewDirector;
    engine::Ref<AwardsDirector> _awardsDirector;
    engine::Ref<HintController> _hintController;

    // Destroys the steps (last to first) and drops every registered wait;
    // the events stay subscribed and the scene stays.
    void ClearGame();
    // ClearGame, every popup removed when asked, then the scene "Lobby".
    void BackToLobby(bool removeAllPopups);

    // The match record; null before the start built it.
    IGameDataProvider* GameDataProvider() const { return _gameDataProvider.get(); }
    bool IsReconnecting() const { return _isReconnecting; }
    // The overlay instance; null until it was first shown.
    engine::GameObject* ReconnectOverlay() const { return _reconnectOverlay.Get(); }

protected:
    void Start() override;
    void Destroyed() override;

private:
    engine::Task<void> InitGameDirector();
    engine::Task<void> StartGame();
    void RegisterEvents();
    void ReleaseEvents();

    void TryReconnect();
    engine::Task<void> TryReconnectBody();
    void ForceReconnect();
    void AlreadyInGame(IllegalStatusData illegalStatusData);
    void SendReconnect(int32_t gameId);
    void ReconnectReceived(std::shared_ptr<DTO> dto);
    engine::Task<void> ReconnectBody(std::shared_ptr<DTO> dto);
    // Back to the lobby when the answer to the "G8" sent has not come
    // within RECONNECT_ANSWER_TIMEOUT; cancelled by token.
    engine::Task<void> AwaitReconnectAnswer(engine::CancellationToken token);
    void StopAwaitingReconnectAnswer();
    void ReturnFromBackground(bool timeout, engine::Duration offlineTime);
    void OnSocketLostConnection();
    void ShowReconnectPopup();
    void DestroyReconnectPopup();
    void SendSocketConnectionStartedAnalytic();
    void SendSocketConnectedAnalytic();

    std::unique_ptr<IGameDataProvider> _gameDataProvider;
    bool _isReconnecting = false;
    // "G8" went out since the socket was last lost and no answer came yet:
    // one request per reconnection, whoever notices the socket back first.
    bool m_reconnectRequested = false;
    // Ends the wait for the answer of the "G8" sent last.
    engine::CancellationTokenSource m_reconnectAnswerWait;
    std::shared_ptr<engine::Template> _reconnectOverlayGO;
    engine::Ref<engine::GameObject> _reconnectOverlay;
    // The background controller RegisterEvents followed.
    engine::Ref<engine::Component> m_background;
    // The socket service whose give-up RegisterEvents followed.
    engine::Ref<SocketCommunicationService> m_socket;
};
