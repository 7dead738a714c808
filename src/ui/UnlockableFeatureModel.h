#pragma once

#include <cstdint>
#include <string>

// One lobby feature gated by the player's level: its name (the key of every
// query), the first level at which it is unlocked, and whether it takes part
// in the progress the player sees (next feature, latest unlocked, order
// lists). A hidden feature can still be locked and asked for by name.
// A plain value; equal when name, level and display flag are equal.
class UnlockableFeatureModel {
public:
    UnlockableFeatureModel() = default;
    UnlockableFeatureModel(std::string featureName, int32_t unlockLevel, bool clientDisplayed)
        : FeatureName(std::move(featureName)),
          UnlockLevel(unlockLevel),
          ClientDisplayed(clientDisplayed) {}

    // "feature {name} unlocks at level {level}".
    std::string ToString() const;

    friend bool operator==(const UnlockableFeatureModel& a, const UnlockableFeatureModel& b) {
        return a.FeatureName == b.FeatureName && a.UnlockLevel == b.UnlockLevel &&
               a.ClientDisplayed == b.ClientDisplayed;
    }

    std::string FeatureName;
    int32_t UnlockLevel = 0;
    bool ClientDisplayed = true;
};
