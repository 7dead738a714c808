#pragma once

#include <utility>
#include <vector>

#include "platform/contract/Haptic.h"

// A sequence of haptic pulses set in content, in the form that
// IHapticsGameAdapter::PlayHapticPattern takes: each accessor returns a new
// array with one element per pulse, in pulse order, so the three arrays are
// parallel (element i of each belongs to pulse i).
class HapticPattern {
public:
    HapticPattern() = default;
    explicit HapticPattern(std::vector<Haptic> haptics) : haptics(std::move(haptics)) {}

    const std::vector<Haptic>& Haptics() const { return haptics; }

    std::vector<float> Amplitudes() const;
    std::vector<float> Times() const;
    std::vector<float> Frequencies() const;

private:
    friend void RegisterContractTypes(engine::Types& types);

    std::vector<Haptic> haptics;
};
