#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "platform/contract/QuarloContentContainerBase.h"
#include "ui/UnlockFeatureContent.h"

// The content of the level-gated features: each feature's title and icons,
// and the keys of the feature-unlock popup and player-journey popup
// templates. A data asset stored under "UnlockableFeaturesContentContainer":
//   { "format": "gondel-data/1", "type": "UnlockableFeaturesContentContainer",
//     "fields": { "_unlockFeaturesContents": [ { "Name": "Missions", "TitleText": "...",
//                   "PopupIcon": {"asset": "..."}, "ButtonIcon": {"asset": "..."} } ],
//                 "_unlockableFeatureContentUnlockPopup": {"key": "..."},
//                 "_playerJourneyPopupAssetReference": {"key": ""} } }
// Read-only once loaded.
class UnlockableFeaturesContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "UnlockableFeaturesContentContainer";

    // The first entry named featureName; null with a Warn line when none is.
    const UnlockFeatureContent* GetFeatureContent(const std::string& featureName) const;

    const engine::AssetRef<engine::Template>& UnlockableFeatureContentUnlockPopup() const {
        return _unlockableFeatureContentUnlockPopup;
    }
    const engine::AssetRef<engine::Template>& PlayerJourneyPopupAssetReference() const {
        return _playerJourneyPopupAssetReference;
    }

    std::vector<UnlockFeatureContent> _unlockFeaturesContents;
    engine::AssetRef<engine::Template> _unlockableFeatureContentUnlockPopup;
    engine::AssetRef<engine::Template> _playerJourneyPopupAssetReference;
};
