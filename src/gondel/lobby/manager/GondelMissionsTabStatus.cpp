/*
 * Answers the lock question from the features controller if one exists, and treats none as open.
 */
#include "gondel/lobby/manager/GondelMissionsTabStatus.h"

#include "ui/UnlockableFeaturesController.h"

bool GondelMissionsTabStatus::IsLocked() {
    const UnlockableFeaturesController* features = UnlockableFeaturesController::Existing();
    return features != nullptr && features->IsFeatureLocked(MISSIONS_FEATURE);
}
