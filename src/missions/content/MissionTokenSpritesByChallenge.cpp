/*
 * Looks a challenge kind up in the authored token map; a kind stored with a null image counts as
 * lacking, so true comes with a sprite that is not null.
 */
#include "missions/content/MissionTokenSpritesByChallenge.h"

#include "platform/logging/QuarloLogger.h"

bool MissionTokenSpritesByChallenge::TryGetChallengeAsset(
    ChallengeTypes challengeType, std::shared_ptr<const engine::Sprite>& sprite) const {
    const auto found = TokenAssets.find(challengeType);
    if (found == TokenAssets.end() || !found->second) {
        sprite = nullptr;
        QuarloLogger::Info("Failed to find matching asset for challenge type: " +
                           ChallengeTypesText(challengeType));
        return false;
    }
    sprite = found->second;
    return true;
}
