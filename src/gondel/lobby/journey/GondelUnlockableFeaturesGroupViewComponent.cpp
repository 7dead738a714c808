/*
 * Picks the lobby button's template by a remote setting and passes it to PlaceButton, ending early
 * when offline or when no template is set.
 */
#include "gondel/lobby/journey/GondelUnlockableFeaturesGroupViewComponent.h"

#include "engine/net/OfflineMode.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/UnlockableFeaturesLobbyButtonView.h"

UnlockableFeaturesLobbyButtonView*
GondelUnlockableFeaturesGroupViewComponent::ChooseButtonTemplate() const {
    // With the setting on but no second-version template this falls through to the first version,
    // whose null GenerateItems reports as an error.
    if (QO::C().RemoteConfigProvider().GetBool(JOURNEY_V2_KEY, false) && _buttonViewPrefabV2)
        return _buttonViewPrefabV2.Get();
    return _buttonViewTemplate.Get();
}

engine::Task<void> GondelUnlockableFeaturesGroupViewComponent::GenerateItems() {
    // Without a server there are no unlockable features to count towards.
    if (engine::OfflineMode::NotOffered("the player journey's lobby button"))
        co_return;
    UnlockableFeaturesLobbyButtonView* chosen = ChooseButtonTemplate();
    if (chosen == nullptr) {
        QuarloLogger::Error(
            "Error showing unlockable features lobby button: no valid prefab assigned.");
        co_return;
    }
    PlaceButton(*chosen);
}
