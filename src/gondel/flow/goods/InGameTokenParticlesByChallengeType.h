#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"
#include "gondel/flow/goods/GoodParticles.h"
#include "missions/model/ChallengeTypes.h"
#include "platform/common/SerializedDictionary.h"

// The particles of the in-match tokens by challenge kind, authored as a data
// asset (the map as parallel key and value lists). Never changed after
// loading.
struct InGameTokenParticlesByChallengeType {
    static constexpr const char* TypeName = "InGameTokenParticlesByChallengeType";

    SerializedDictionary<ChallengeTypes, GoodParticles> ParticlesByChallengeType;

    // The kind's entry, or null (the table keeps ownership).
    const GoodParticles* GetGoodParticlesByChallenge(ChallengeTypes challengeType) const;

    // The table an asset's document holds, or null (the data module has
    // logged why).
    static std::shared_ptr<InGameTokenParticlesByChallengeType> FromDataAsset(
        const engine::DataAsset& asset);
};
