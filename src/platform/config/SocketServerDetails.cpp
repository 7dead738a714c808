/*
 * Fills an environment's socket record from the import form and then, as a separate step, replaces
 * unusable tuning values. UpdateFromJson stores what it reads without checking ranges, so
 * ApplyTuningDefaults has to run after it, or a zero interval stays in the record. Host and port
 * are never mended.
 */
#include "platform/config/SocketServerDetails.h"

#include "platform/config/ConfigJson.h"
#include "platform/logging/QuarloLogger.h"

void SocketServerDetails::UpdateFromJson(const engine::Json& socketObject, std::string_view hostKey,
                                         std::string_view portKey) {
    host = ConfigJson::Text(socketObject, hostKey);
    port = ConfigJson::Number<int32_t>(socketObject, portKey);
    connectionKeepAliveInterval =
        ConfigJson::Number<float>(socketObject, "ConnectionKeepAliveInterval");
    disconnectThreshold = ConfigJson::Number<int32_t>(socketObject, "DisconnectThreshold");
    reconnectionAttemptsThreshold =
        ConfigJson::Number<int32_t>(socketObject, "ReconnectionAttemptsThreshold");
    gameQueueLockTime = ConfigJson::Number<float>(socketObject, "GameQueueLockTime");
    reconnectInterval = ConfigJson::Number<int32_t>(socketObject, "ReconnectInterval");
}

namespace {

// Returns whether value was replaced. Both value and fallback decide T, so a default must have
// exactly its field's type, float or int32_t.
template <typename T>
bool Mend(const std::string& environmentName, const char* field, T& value, T fallback) {
    // A NaN compares false too, so it is mended like a zero.
    if (value > T{})
        return false;
    QuarloLogger::WarnFormat(
        "Socket tuning {0} of environment {1} is missing or not positive; using the default {2}.",
        field, environmentName, fallback);
    value = fallback;
    return true;
}

}  // namespace

int SocketServerDetails::ApplyTuningDefaults(const std::string& environmentName) {
    int mended = 0;
    // Each bool adds 0 or 1: a record with all five values at zero returns 5, one with only
    // disconnectThreshold at -1 returns 1, and a second run returns 0 because the defaults are
    // positive.
    mended += Mend(environmentName, "connectionKeepAliveInterval", connectionKeepAliveInterval,
                   DEFAULT_CONNECTION_KEEP_ALIVE_INTERVAL);
    mended += Mend(environmentName, "disconnectThreshold", disconnectThreshold,
                   DEFAULT_DISCONNECT_THRESHOLD);
    mended +=
        Mend(environmentName, "gameQueueLockTime", gameQueueLockTime, DEFAULT_GAME_QUEUE_LOCK_TIME);
    mended +=
        Mend(environmentName, "reconnectInterval", reconnectInterval, DEFAULT_RECONNECT_INTERVAL);
    mended += Mend(environmentName, "reconnectionAttemptsThreshold", reconnectionAttemptsThreshold,
                   DEFAULT_RECONNECTION_ATTEMPTS_THRESHOLD);
    return mended;
}
