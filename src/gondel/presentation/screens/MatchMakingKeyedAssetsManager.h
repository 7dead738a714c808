#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"

// The matchmaking scene's keyed-asset holder. The engine's keyed catalogue
// is read at start-up and needs no start of its own, so it only keeps the
// layout's reference, which no code reads.
class MatchMakingKeyedAssetsManager : public engine::Component {
public:
    engine::AssetRef<engine::Template> matchMakingPopup;
};
