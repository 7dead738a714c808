/*
 * Builds the one-line description, such as "feature Missions unlocks at level 5".
 */
#include "ui/UnlockableFeatureModel.h"

std::string UnlockableFeatureModel::ToString() const {
    return "feature " + FeatureName + " unlocks at level " + std::to_string(UnlockLevel);
}
