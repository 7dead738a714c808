#pragma once

#include <vector>

// How a feature module plays haptics through its host: three impacts, and
// a pattern given as parallel arrays with one entry per pulse (as
// HapticPattern gives them).
class IHapticsGameAdapter {
public:
    virtual ~IHapticsGameAdapter() = default;

    // 1.
    virtual void PlayLight() = 0;
    // 2.
    virtual void PlayMedium() = 0;
    // 3.
    virtual void PlayHeavy() = 0;
    // 4.
    virtual void PlayHapticPattern(const std::vector<float>& amplitude,
                                   const std::vector<float>& time,
                                   const std::vector<float>& frequency) = 0;

protected:
    IHapticsGameAdapter() = default;
};
