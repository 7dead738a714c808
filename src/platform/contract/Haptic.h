#pragma once

namespace engine {
class Types;
}

// One pulse of a haptic pattern: how strong, how long and at what
// frequency. Set in content (a HapticPattern's list) and read-only after.
class Haptic {
public:
    Haptic() = default;
    Haptic(float amplitude, float time, float frequency)
        : amplitude(amplitude), time(time), frequency(frequency) {}

    float Amplitude() const { return amplitude; }
    float Time() const { return time; }
    float Frequency() const { return frequency; }

private:
    // Data files set the fields by these names.
    friend void RegisterContractTypes(engine::Types& types);

    float amplitude = 0;
    float time = 0;
    float frequency = 0;
};
