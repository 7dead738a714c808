#pragma once

// A constant vibration: amplitude and frequency 0..1, duration in seconds,
// handed to the device unchanged. The all-zero preset is the empty preset,
// which plays nothing.
struct QuarloHapticPreset {
    float amplitude = 0;
    float duration = 0;
    float frequency = 0;

    QuarloHapticPreset() = default;
    QuarloHapticPreset(float amplitude, float frequency, float duration)
        : amplitude(amplitude), duration(duration), frequency(frequency) {}

    float Amplitude() const { return amplitude; }
    float Frequency() const { return frequency; }
    float Duration() const { return duration; }
    bool IsEmpty() const { return amplitude == 0 && frequency == 0 && duration == 0; }
};
