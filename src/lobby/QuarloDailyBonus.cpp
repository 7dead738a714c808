/*
 * Stores the interval and restarts the wait from now, overwriting any next time set before.
 */
#include "lobby/QuarloDailyBonus.h"

#include "lobby/QuarloBonusTime.h"

void QuarloDailyBonus::SetInterval(int32_t seconds) {
    m_interval = seconds;
    m_nextBonusTime = QuarloBonusTime::InSeconds(seconds);
}
