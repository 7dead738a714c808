/*
 * Finds one challenge kind's particles in the table and builds the table itself from a data
 * asset's document.
 */
#include "gondel/flow/goods/InGameTokenParticlesByChallengeType.h"

#include "engine/data/DataFile.h"

const GoodParticles* InGameTokenParticlesByChallengeType::GetGoodParticlesByChallenge(
    ChallengeTypes challengeType) const {
    const auto found = ParticlesByChallengeType.find(challengeType);
    return found != ParticlesByChallengeType.end() ? &found->second : nullptr;
}

std::shared_ptr<InGameTokenParticlesByChallengeType>
InGameTokenParticlesByChallengeType::FromDataAsset(const engine::DataAsset& asset) {
    // ParseAs is given text, so the document is serialised again first; the asset's source goes
    // along with it.
    return engine::DataFile::ParseAs<InGameTokenParticlesByChallengeType>(asset.Json().dump(),
                                                                          asset.Source());
}
