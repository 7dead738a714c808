/*
 * Looks up a feature's content by exact, case-sensitive name. The returned pointer refers into the
 * container's vector, so callers must keep the container alive while using it.
 */
#include "ui/UnlockableFeaturesContentContainer.h"

#include "platform/logging/QuarloLogger.h"

const UnlockFeatureContent* UnlockableFeaturesContentContainer::GetFeatureContent(
    const std::string& featureName) const {
    for (const UnlockFeatureContent& content : _unlockFeaturesContents) {
        if (content.Name == featureName)
            return &content;
    }
    QuarloLogger::Warn("_unlockFeaturesContentContainer do not contain feature name " +
                       featureName);
    return nullptr;
}
