/*
 * Refills the model in one call and announces the change once.
 */
#include "gondel/rules/phases/MomentumModel.h"

#include "platform/common/ActionUtilities.h"

void MomentumModel::InitModel(::MomentumState isMomentumActive, int32_t minLevel, int32_t winStreak,
                              int32_t winsThreshold, bool isFirstTime) {
    m_momentumState = isMomentumActive;
    m_minLevel = minLevel;
    m_winStreak = winStreak;
    m_winsThreshold = winsThreshold;
    m_isFirstTime = isFirstTime;
    // Raised last, so a handler that reads the getters sees the new values together.
    ActionUtilities::SafeInvoke(OnDataUpdated);
}
