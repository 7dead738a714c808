/*
 * Adds one amount to both times, the wall clock's share cut to the system clock's tick.
 */
#include "engine/core/ManualClock.h"

namespace engine {

void ManualClock::Advance(Duration amount) {
    if (amount <= Duration::zero())
        return;
    m_monotonic += amount;
    m_utc += std::chrono::duration_cast<std::chrono::system_clock::duration>(amount);
}

}  // namespace engine
