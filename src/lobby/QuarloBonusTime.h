#pragma once

#include <chrono>
#include <cstdint>

// The next bonus time of the timed bonuses: the local time now plus an
// interval, in whole seconds.
class QuarloBonusTime {
public:
    QuarloBonusTime() = delete;

    static std::chrono::system_clock::time_point InSeconds(int32_t seconds);
};
