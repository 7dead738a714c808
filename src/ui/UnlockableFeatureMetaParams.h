#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/UnlockableFeatureModel.h"

// What the lobby button last showed: the relative progress and threshold
// (levels since the last unlocked feature, levels between it and the next)
// and the feature it was counting towards. -1, -1 and none until set.
//
// Stored as JSON with the keys "LastVisibleProgress", "LastVisibleThreshold"
// and "LastSeenFeatureModel" (an object with "FeatureName", "UnlockLevel"
// and "ClientDisplayed", or null), written in that order.
class UnlockableFeatureMetaParams {
public:
    UnlockableFeatureMetaParams() = default;
    UnlockableFeatureMetaParams(int32_t progress, int32_t threshold,
                                std::optional<UnlockableFeatureModel> model)
        : LastVisibleProgress(progress),
          LastVisibleThreshold(threshold),
          LastSeenFeatureModel(std::move(model)) {}

    // Progress and threshold both differ from -1 and the feature is present.
    bool IsValid() const;

    std::string ToJson() const;
    // The record a stored text holds; nullopt when it is not JSON, not an
    // object, or a field has the wrong type or does not fit (absent keys
    // keep their defaults, as a reader by key name does).
    static std::optional<UnlockableFeatureMetaParams> FromJson(const std::string& text);

    int32_t LastVisibleProgress = -1;
    int32_t LastVisibleThreshold = -1;
    std::optional<UnlockableFeatureModel> LastSeenFeatureModel;
};
