#pragma once

#include <cstdint>

#include "device/Haptics.h"

// The haptics package's built-in presets, numbered as device::HapticKind
// numbers them, so a kind converts by value.
enum class HapticPresetKind : int32_t {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

inline device::HapticKind ToDeviceKind(HapticPresetKind kind) {
    return static_cast<device::HapticKind>(static_cast<int32_t>(kind));
}
