#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

// The game server's socket endpoint of an environment and the tuning of its
// keep-alive, reconnection and command-queue locks. All zero or empty until
// filled from the configuration.
struct SocketServerDetails {
    // The tuning an environment gets for a value that is missing or not
    // positive (the socket manager's and command manager's own defaults).
    static constexpr float DEFAULT_CONNECTION_KEEP_ALIVE_INTERVAL = 1.0f;  // seconds
    static constexpr int32_t DEFAULT_DISCONNECT_THRESHOLD = 10;            // seconds
    static constexpr float DEFAULT_GAME_QUEUE_LOCK_TIME = 5.0f;            // seconds
    static constexpr int32_t DEFAULT_RECONNECT_INTERVAL = 500;             // milliseconds
    static constexpr int32_t DEFAULT_RECONNECTION_ATTEMPTS_THRESHOLD = 3;

    float connectionKeepAliveInterval = 0.0f;
    int32_t disconnectThreshold = 0;
    float gameQueueLockTime = 0.0f;
    std::string host;
    int32_t port = 0;
    int32_t reconnectInterval = 0;
    int32_t reconnectionAttemptsThreshold = 0;

    const std::string& Host() const { return host; }
    int32_t Port() const { return port; }
    float ConnectionKeepAliveInterval() const { return connectionKeepAliveInterval; }
    int32_t DisconnectThreshold() const { return disconnectThreshold; }
    int32_t ReconnectionAttemptsThreshold() const { return reconnectionAttemptsThreshold; }
    float GameQueueLockTime() const { return gameQueueLockTime; }
    int32_t ReconnectInterval() const { return reconnectInterval; }

    SocketServerDetails DeepCopy() const { return *this; }

    // Fills the record from the import form's "Socket" object: host and port
    // from the two keys given, and the five shared tuning keys. A missing key
    // gives empty or 0; a value of the wrong kind throws
    // engine::Json::exception.
    void UpdateFromJson(const engine::Json& socketObject, std::string_view hostKey,
                        std::string_view portKey);

    // Replaces every tuning value that is missing or not positive by its
    // default, with one Warn line per value naming the environment. Returns
    // how many were replaced. Main thread (it logs).
    int ApplyTuningDefaults(const std::string& environmentName);
};

ENGINE_JSON_TYPE_WITH_DEFAULT(SocketServerDetails, connectionKeepAliveInterval, disconnectThreshold,
                              gameQueueLockTime, host, port, reconnectInterval,
                              reconnectionAttemptsThreshold)
