#pragma once

#include <string_view>

#include "device/Haptics.h"

namespace engine {
class Types;
}

// The haptics package's built-in presets (Selection 0 ... SoftImpact 8,
// None -1): the device layer's own kinds, so a kind reaches the device
// unchanged.
using HapticPresetKind = device::HapticKind;

// The preset's name ("Selection", "None"); a value outside the list gives
// the empty text.
std::string_view HapticPresetKindName(HapticPresetKind kind);

// Names the presets for data files as "HapticPresetKind" (by these names).
void RegisterHapticPresetKind(engine::Types& types);
