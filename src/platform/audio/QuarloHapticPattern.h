#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/QuarloHapticPreset.h"

// A sequence of presets played as one clip. A pattern without a preset list
// (nullopt) plays nothing; an empty list plays a clip with no points.
struct QuarloHapticPattern {
    std::optional<std::vector<QuarloHapticPreset>> presets;

    QuarloHapticPattern() = default;
    explicit QuarloHapticPattern(std::optional<std::vector<QuarloHapticPreset>> presets)
        : presets(std::move(presets)) {}

    const std::optional<std::vector<QuarloHapticPreset>>& Presets() const { return presets; }
    void SetPresets(std::optional<std::vector<QuarloHapticPreset>> value) {
        presets = std::move(value);
    }
};
