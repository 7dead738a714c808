/*
 * Puts the platform's checks in front of the base controller: model updates pass through only when
 * the JSON is an object, and a missing-balance request ends in a warning line.
 */
#include "messaging/QuarloPlatformIMSController.h"

#include "platform/logging/QuarloLogger.h"

QuarloPlatformIMSController::QuarloPlatformIMSController(IGeneralGameAdapter* generalGameAdapter,
                                                         IPopupGameAdapter* popupGameAdapter)
    : QuarloIMSController(generalGameAdapter), m_popupGameAdapter(popupGameAdapter) {}

void QuarloPlatformIMSController::Initialize() {
    // The flag makes a repeated call harmless, so callers need not check IsInitialized first.
    if (m_initialized)
        return;
    m_initialized = true;
}

void QuarloPlatformIMSController::UpdateModel(const engine::Json& imsData, bool clearCache) {
    // Turned away before the base class sees it, so a bad document sent with clearCache set does
    // not reach the base update either.
    if (!imsData.is_object()) {
        QuarloLogger::Warn("Cannot update ims.");
        return;
    }
    QuarloIMSController::UpdateModel(imsData, clearCache);
}

engine::Task<void> QuarloPlatformIMSController::FetchInsufficientFunds(
    std::string eventId, std::string goodType, int64_t currentBalance, int64_t requiredBalance,
    int32_t goodId, bool isLeveledUp, std::string imsMetadata) {
    // The server request of the offer comes with the in-app-message comms;
    // until then the request is only logged.
    QuarloLogger::WarnFormat(
        "Insufficient funds request for event {0} (good {1}, id {2}, balance {3} of {4}, levelled "
        "up {5}, metadata '{6}') is not available.",
        eventId, goodType, goodId, currentBalance, requiredBalance, isLeveledUp, imsMetadata);
    // Makes the function a coroutine, which is how it yields a Task without a return value; the
    // task finishes without waiting for anything.
    co_return;
}
