/*
 * Turns the pulse list into float arrays, one Haptic getter per pass through a shared loop.
 */
#include "platform/contract/HapticPattern.h"

namespace {

// `part` selects the getter: amplitudes 0.5 and 1 yield {0.5, 1}; no pulses yield an empty vector.
std::vector<float> Each(const std::vector<Haptic>& haptics, float (Haptic::*part)() const) {
    std::vector<float> values;
    values.reserve(haptics.size());
    for (const Haptic& haptic : haptics)
        values.push_back((haptic.*part)());
    return values;
}

}  // namespace

std::vector<float> HapticPattern::Amplitudes() const {
    return Each(haptics, &Haptic::Amplitude);
}

std::vector<float> HapticPattern::Times() const {
    return Each(haptics, &Haptic::Time);
}

std::vector<float> HapticPattern::Frequencies() const {
    return Each(haptics, &Haptic::Frequency);
}
