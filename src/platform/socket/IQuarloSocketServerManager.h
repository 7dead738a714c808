#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/socket/MMessage.h"

// The game-server socket as the rest of the program sees it. The platform's
// QuarloSocketServerManager implements it; so do the match's socket service
// and its offline mock. Listeners subscribe to the two events directly.
// Main thread only.
class IQuarloSocketServerManager {
public:
    virtual ~IQuarloSocketServerManager() = default;

    // Raised with every connection change: true connected, false ended.
    virtual engine::Event<bool>& OnClientConnectionChange() = 0;
    // Raised once when a series of reconnection attempts gives up.
    virtual engine::Event<>& OnReconnectFailed() = 0;

    // Keeps messages with this code out of the log.
    virtual void AddIgnoreCommand(const std::string& commandCode) = 0;
    virtual void Send(const MMessage& message) = 0;
    // True when connected.
    virtual engine::Task<bool> Connect() = 0;
    // True when the disconnection was confirmed.
    virtual engine::Task<bool> Disconnect() = 0;
    virtual bool IsConnected() const = 0;

protected:
    IQuarloSocketServerManager() = default;
};
