/*
 * Refuses each Game Center login with an already completed task holding false, so no device call
 * is made; the full login logs at Debug, while the quick and prompt logins share one helper that
 * warns.
 */
#include "platform/social/AppleGameCenterSocialManager.h"

#include "platform/logging/QuarloLogger.h"

namespace {

engine::Task<bool> QuickOrPromptRefused() {
    QuarloLogger::Warn(
        "Game Center does not support Quick/Prompt login methods. Please call `TryFullLogin` "
        "only.");
    return engine::Task<bool>::FromResult(false);
}

}  // namespace

engine::Task<bool> AppleGameCenterSocialManager::TryFullLogin() {
    QuarloLogger::Debug("Not an Apple device");
    return engine::Task<bool>::FromResult(false);
}

engine::Task<bool> AppleGameCenterSocialManager::TryQuickLogin() {
    return QuickOrPromptRefused();
}

engine::Task<bool> AppleGameCenterSocialManager::TryPromptLogin() {
    return QuickOrPromptRefused();
}
