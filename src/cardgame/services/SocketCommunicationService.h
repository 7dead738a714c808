#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/records/DTO.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/socket/Command.h"
#include "platform/socket/IQuarloSocketServerManager.h"
#include "platform/socket/MMessage.h"

// The table scene's gateway to the game-server socket: a component on the
// scene's services object, reached through ServiceProvider::Instance().
// Each socket operation is forwarded to SocketServerManager(), asked anew on
// every call. Register (by the provider) registers the match commands once
// per world, then follows the socket's connection changes and reconnect
// failure and the find-game, start-game and end-game messages, keeping the
// id of the game being played so that a connection that comes back can
// resume it.
//
// With the provider's MockConfiguration set to UseMockSocket, the socket in
// use is the offline QuarloSocketServerManagerMock, and IsConnected is the
// mock's state; the platform socket is not touched.
//
// Without a platform socket (no socket details: SocketServerManager() null)
// Send and AddIgnoreCommand do nothing, Connect and Disconnect yield false,
// IsConnected is false and Register follows nothing; each says so in one Warn
// line. Destroying the service while connected starts a disconnect that
// nothing waits for. Main thread only.
class SocketCommunicationService : public engine::Component, public IQuarloSocketServerManager {
public:
    // World-scoped class-wide events: the last game id when the socket is
    // connected again and a game is known; a lost connection; the way back
    // to the lobby after a failed matchmaking connection.
    static engine::Event<int32_t>& SocketRequestReconnect();
    static engine::Event<>& OnSocketLostConnection();
    static engine::Event<>& OnHeadingBackToLobby();
    // True once the match commands are registered in this world.
    static bool DidSetupEvent();

    // The channels of the service's own events: "Game" and "GameStats".
    static const std::vector<std::string>& AnalyticsChannels();

    SocketCommunicationService();

    // --- IQuarloSocketServerManager ---------------------------------------
    // Raised with every connection change of the followed socket, after
    // the service's own handling (true: connected).
    engine::Event<bool>& OnClientConnectionChange() override { return m_onClientConnectionChange; }
    // Raised when the followed socket gave up its reconnect series, after
    // the popups were closed and before the match's waits are dropped.
    engine::Event<>& OnReconnectFailed() override { return m_onReconnectFailed; }
    void AddIgnoreCommand(const std::string& commandCode) override;
    void Send(const MMessage& message) override;
    engine::Task<bool> Connect() override;
    // Stops following the socket's connection changes first.
    engine::Task<bool> Disconnect() override;
    bool IsConnected() const override;

    int32_t LastGameId() const { return _lastGameId; }
    // True when a socket that comes back has the game asked for by the
    // service's own reconnect request: a game is known and someone listens.
    bool RequestsReconnectWhenBack() const;

    virtual void Register();
    virtual void UnRegister();
    // Registers the match commands unless DidSetupEvent; a derived service
    // registers its own codes first, then calls this.
    virtual void RegisterCommands();
    // The socket in use: the offline mock when the table's configuration
    // says so, else the platform's, or null without one.
    virtual IQuarloSocketServerManager* SocketServerManager();

    // The one shared outgoing message, emptied, coded `code` and given
    // `parameters` (when not null) in order; send it before refilling it.
    static MMessage& GetMMEssageFromParameters(const ParamList* parameters,
                                               const std::string& code);

    // Sends "G8" [gameId, the user's id, the login token].
    void SendReconnectCommand(const std::string& gameId);
    // Closes every popup, raises OnHeadingBackToLobby, stops the audio and
    // moves to "Lobby" without waiting.
    void BackToLobbyRequested();

protected:
    void Destroyed() override;

    void SocketConnectionStatusChanged(bool connectionStatus);
    void ReconnectFailed();
    void FindGameCommandArrived(std::shared_ptr<DTO> dto);
    void StartGameCommandArrived(std::shared_ptr<DTO> dto);
    void EndGameReceivedFromServer(std::shared_ptr<DTO> dto);

    // Registers `code` with the platform's command table.
    static void RegisterCommand(const std::string& code, std::shared_ptr<Command> command);
    static void MarkSetup();

private:
    IQuarloSocketServerManager* ManagerOrWarn(const char* operation);
    // The socket Register followed, while it lives.
    IQuarloSocketServerManager* FollowedManager() const;

    engine::Event<bool> m_onClientConnectionChange;
    engine::Event<> m_onReconnectFailed;
    AnalyticsEvent eventGameDisconnect;
    AnalyticsEvent eventGameFound;
    int32_t _lastGameId = -1;
    // The socket whose events Register followed.
    IQuarloSocketServerManager* m_followed = nullptr;
};
