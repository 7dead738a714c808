#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The game server's socket endpoint and tuning as the current server
// environment gives them (its "Socket" settings), read by the socket server
// manager and the command manager when they are created. Plain values; the
// fields carry the names of the environment's socket details.
struct QuarloSocketSettings {
    std::string host;
    int32_t port = 0;
    float connectionKeepAliveInterval = 0;  // seconds between an answered echo and the next
    int32_t disconnectThreshold = 0;        // whole seconds allowed for the echo's answer
    int32_t reconnectionAttemptsThreshold = 0;
    int32_t reconnectInterval = 0;  // milliseconds between reconnection attempts
    float gameQueueLockTime = 0;    // seconds a command queue may stay locked

    // Answers the current environment's socket details, or nullopt when there
    // is no environment or it has no socket section. Set once by whoever owns
    // the server environments; unset means "no environment". Main thread.
    static inline std::function<std::optional<QuarloSocketSettings>()> Current;

    // Current(), or nullopt when it is unset.
    static std::optional<QuarloSocketSettings> OfCurrentEnvironment() {
        return Current ? Current() : std::nullopt;
    }
};
