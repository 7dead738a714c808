/*
 * Turns a zone's use and view limits into counts of uses, cycles and seconds. The methods keep no
 * state, and a missing limit yields -1, so callers must test for that before doing arithmetic.
 * With Max 10, Count 4 and 3 offers there are 6 uses left, 3 cycles in all and 2 cycles left.
 */
#include "offers/OfferZoneLimits.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "messaging/IMSInteractionZone.h"
#include "platform/logging/QuarloLogger.h"

int32_t OfferZoneLimits::RemainingUsages(const IMSInteractionZone* zone) {
    if (zone == nullptr || !zone->UseLimit())
        return NO_USE_LIMIT_ERROR;
    return std::max(zone->UseLimit()->Max() - zone->UseLimit()->Count(), 0);
}

int32_t OfferZoneLimits::UseLimit(const IMSInteractionZone* zone, std::size_t offers) {
    if (zone == nullptr || !zone->UseLimit())
        return NO_USE_LIMIT_ERROR;
    if (offers == 0)
        return 0;
    // Integer division drops an incomplete cycle: 7 uses over 3 offers give 2.
    return zone->UseLimit()->Max() / static_cast<int32_t>(offers);
}

bool OfferZoneLimits::IsUseLimitSpent(const IMSInteractionZone* zone) {
    // A zone without a use limit is never spent.
    return zone != nullptr && zone->UseLimit() &&
           zone->UseLimit()->Count() >= zone->UseLimit()->Max();
}

int32_t OfferZoneLimits::CalculateRemainingUsages(const IMSInteractionZone& zone,
                                                  std::size_t offers) {
    if (!zone.UseLimit()) {
        QuarloLogger::Warn("FBB Error - iZone " + zone.Id() + " has no use limit configured!");
        return NO_USE_LIMIT_ERROR;
    }
    // A chain without offers has no cycle to run.
    if (offers == 0)
        return 0;
    // More uses than allowed leave none: never a negative count, which would
    // read as "no use limit".
    const float left =
        static_cast<float>(std::max(zone.UseLimit()->Max() - zone.UseLimit()->Count(), 0));
    // Rounding up counts a cycle already begun: 5 uses left over 3 offers give 2. The division has
    // to be done in float, as an integer one would give 1 before ceil saw it.
    return static_cast<int32_t>(std::ceil(left / static_cast<float>(offers)));
}

int64_t OfferZoneLimits::GetRemainingInterval(const IMSInteractionZone& zone,
                                              std::chrono::system_clock::time_point epoch,
                                              Elapsed elapsed) {
    if (!zone.ViewLimit()) {
        QuarloLogger::Warn("FBB Error - provided iZone " + zone.Id() +
                           " has no view limit configured!");
        return NO_TIME_LIMIT_ERROR;
    }
    const std::chrono::duration<double> since = engine::Clock::NowUtc() - epoch;
    // 10.7 elapsed seconds become 10 when truncated and 11 when rounded, so the two modes can
    // differ by a second.
    const double seconds =
        elapsed == Elapsed::Truncated ? std::trunc(since.count()) : std::nearbyint(since.count());
    return zone.ViewLimit()->Expires() - static_cast<int64_t>(seconds);
}
