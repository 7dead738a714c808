#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/socket/IQuarloSocketServerManager.h"
#include "platform/socket/MMessage.h"

// The offline stand-in for the game-server socket, which the table's socket
// service hands out when the table's mock configuration says UseMockSocket.
// It talks to no server: Connect succeeds at once, and it counts as connected
// from then until Disconnect (without raising its connection events); Send
// answers nothing here (the game's mock overrides it to answer) and only
// logs a code put on the ignore list.
//
// One shared instance per world (Instance). Main thread only.
class QuarloSocketServerManagerMock : public IQuarloSocketServerManager {
public:
    static QuarloSocketServerManagerMock& Instance();

    engine::Event<bool>& OnClientConnectionChange() override { return m_onClientConnectionChange; }
    engine::Event<>& OnReconnectFailed() override { return m_onReconnectFailed; }
    // Adds the code unless it is listed.
    void AddIgnoreCommand(const std::string& commandCode) override;
    engine::Task<bool> Disconnect() override;
    bool IsConnected() const override { return m_connected; }
    engine::Task<bool> Connect() override;
    void Send(const MMessage& message) override;
    // Does nothing here.
    virtual void L1CommandSent();

    const std::vector<std::string>& IgnoreLogCommands() const { return ignoreLogCommands; }

protected:
    std::vector<std::string> ignoreLogCommands;

private:
    engine::Event<bool> m_onClientConnectionChange;
    engine::Event<> m_onReconnectFailed;
    bool m_connected = false;
};
