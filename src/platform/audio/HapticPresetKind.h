#pragma once

#include "device/Haptics.h"

// The haptics package's built-in presets (Selection 0 ... SoftImpact 8,
// None -1): the device layer's own kinds, so a kind reaches the device
// unchanged.
using HapticPresetKind = device::HapticKind;
