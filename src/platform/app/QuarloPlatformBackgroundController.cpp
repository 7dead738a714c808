/*
 * Supplies the session time-out and the reaction to it: REST requests are cancelled, a reload is
 * started, and the base class then does its own handling.
 */
#include "platform/app/QuarloPlatformBackgroundController.h"

#include "platform/app/QuarloReloadController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"

// A missing configuration gives TIMEOUT_PROD silently, while a configured value of 0 or below
// gives it with a Warn line.
int32_t QuarloPlatformBackgroundController::SessionTimeoutSeconds() const {
    const QuarloConfig* config = QO::Config();
    if (config == nullptr)
        return TIMEOUT_PROD;
    const int32_t seconds = config->Game().SessionTimeoutProduction();
    if (seconds <= 0) {
        // A time-out of 0 would reload the client at every return.
        QuarloLogger::Warn("SessionTimeoutProduction " + std::to_string(seconds) +
                           " is not a positive number of seconds. Using " +
                           std::to_string(TIMEOUT_PROD) + " instead.");
        return TIMEOUT_PROD;
    }
    return seconds;
}

void QuarloPlatformBackgroundController::OnTimeout() {
    QuarloRestClient::CancelAllRequests();
    // Reload does not wait for the scene load, so the base handling below must not count on
    // "Loader" being in place.
    QO::C().Get<QuarloReloadController>().Reload(SESSION_TIMEOUT);
    QuarloBackgroundController::OnTimeout();
}
