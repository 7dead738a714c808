#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/UnlockableFeaturesGroupViewComponent.h"

// The game's group of the unlockable features' lobby button: the button of
// the journey's second version (_buttonViewPrefabV2) when the remote
// setting "enable_journeyV2" is on and that template is set, else the first
// version (_buttonViewTemplate).
class GondelUnlockableFeaturesGroupViewComponent : public UnlockableFeaturesGroupViewComponent {
public:
    static constexpr const char* JOURNEY_V2_KEY = "enable_journeyV2";

    engine::Ref<UnlockableFeaturesLobbyButtonView> _buttonViewPrefabV2;

    // As the base, with the chosen template; an Error line, and nothing
    // made, without one. Offline it places nothing.
    engine::Task<void> GenerateItems() override;
    // The template the setting chooses; null when none is set.
    UnlockableFeaturesLobbyButtonView* ChooseButtonTemplate() const;
};
