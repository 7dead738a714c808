#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "missions/model/ChallengeTypes.h"
#include "platform/common/SerializedDictionary.h"

// The token image of each challenge kind, authored as a data asset: the
// missions content container holds the default one, and a mission's own
// asset bundle may carry exactly one custom one.
//   { "format": "gondel-data/1", "type": "MissionTokenSpritesByChallenge",
//     "fields": { "TokenAssets": { "keys": ["PlayXGames"],
//                                  "values": [{"asset": "token_play"}] } } }
// Read-only once loaded. Main thread only (it logs).
class MissionTokenSpritesByChallenge {
public:
    static constexpr const char* TypeName = "MissionTokenSpritesByChallenge";

    using TokenMap = SerializedDictionary<ChallengeTypes, std::shared_ptr<const engine::Sprite>>;

    TokenMap TokenAssets;

    // The kind's image into sprite and true; false, with the Info line
    // "Failed to find matching asset for challenge type: {kind}", when the
    // map lacks the kind (sprite is then null).
    bool TryGetChallengeAsset(ChallengeTypes challengeType,
                              std::shared_ptr<const engine::Sprite>& sprite) const;
};
