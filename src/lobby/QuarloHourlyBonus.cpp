/*
 * Storing an interval also restarts the countdown from the present moment.
 */
#include "lobby/QuarloHourlyBonus.h"

#include "lobby/QuarloBonusTime.h"

void QuarloHourlyBonus::SetInterval(int32_t seconds) {
    m_interval = seconds;
    m_nextBonusTime = QuarloBonusTime::InSeconds(seconds);
}
