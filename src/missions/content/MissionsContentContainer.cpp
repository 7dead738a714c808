/*
 * Resolves a challenge to its authored texts, icons and token image; whatever was not authored
 * comes back as null, which callers must check.
 */
#include "missions/content/MissionsContentContainer.h"

#include "missions/model/QuarloChallengeModel.h"
#include "platform/logging/QuarloLogger.h"

std::shared_ptr<const engine::Sprite> MissionsContentContainer::GetChallengeDefaultAsset(
    ChallengeTypes challengeType) const {
    if (!_missionTokenMapping)
        return nullptr;
    std::shared_ptr<const engine::Sprite> sprite;
    if (!_missionTokenMapping->TryGetChallengeAsset(challengeType, sprite))
        QuarloLogger::Warn(
            "MissionsContentContainer:MissionTokenSpritesByChallenge do not have key " +
            ChallengeTypesText(challengeType));
    return sprite;
}

const ChallengeContent* MissionsContentContainer::GetChallengeContent(
    const QuarloChallengeModel& challenge) const {
    // With targets {5, 3} the refined content is sought under 3. A kind or number without an entry
    // is no error: the search goes on to the kind's general content below, as it does at once for
    // a challenge with fewer than two targets.
    const auto& targets = challenge.TargetParams();
    if (targets.size() >= 2) {
        const auto kind = challengesSubContent.find(challenge.ChallengeType());
        if (kind != challengesSubContent.end()) {
            const auto entry = kind->second.find(targets[1]);
            if (entry != kind->second.end())
                return &entry->second;
        }
    }
    const auto entry = challengesContent.find(challenge.ChallengeType());
    return entry == challengesContent.end() ? nullptr : &entry->second;
}
