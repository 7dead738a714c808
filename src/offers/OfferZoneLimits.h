#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

class IMSInteractionZone;

// What an offer chain's zone allows: the uses of its use limit and the time
// left on its view limit, read alike by the incremental and the endless
// offers. The use limit's Count is the number of uses made, as the server's
// "cot" means it: uses left are Max - Count, and a limit is spent at Count >=
// Max. Main thread only.
class OfferZoneLimits {
public:
    static constexpr int32_t NO_TIME_LIMIT_ERROR = -1;
    static constexpr int32_t NO_USE_LIMIT_ERROR = -1;

    // How the seconds elapsed since the epoch become whole seconds.
    enum class Elapsed { RoundedHalfEven, Truncated };

    OfferZoneLimits() = delete;

    // Uses left: Max - Count, never below 0; -1 without a zone or a use limit.
    static int32_t RemainingUsages(const IMSInteractionZone* zone);
    // Cycles the use limit allows in all: Max / offers; 0 without offers, -1
    // without a zone or a use limit.
    static int32_t UseLimit(const IMSInteractionZone* zone, std::size_t offers);
    // Whether the zone has a use limit with no use left.
    static bool IsUseLimitSpent(const IMSInteractionZone* zone);
    // Cycles left: ceil((Max - Count) / offers), 0 without offers; -1 with the
    // Warn line "FBB Error - iZone {id} has no use limit configured!".
    static int32_t CalculateRemainingUsages(const IMSInteractionZone& zone, std::size_t offers);
    // Seconds until the view limit expires (negative once past), counted from
    // epoch; -1 with the Warn line "FBB Error - provided iZone {id} has no
    // view limit configured!".
    static int64_t GetRemainingInterval(const IMSInteractionZone& zone,
                                        std::chrono::system_clock::time_point epoch,
                                        Elapsed elapsed);

    // Stores a new cycle count in model, announcing a change first through
    // its OnFullOffersCycleCompleted: a subscriber still reads the old count.
    template <typename Model>
    static void FollowCycles(Model& model, int32_t cycles) {
        if (cycles == model.RemainingCycles)
            return;
        model.OnFullOffersCycleCompleted.InvokeDirect(cycles);
        model.RemainingCycles = cycles;
    }
};
