#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/widgets/BaseGroupViewComponent.h"

class UnlockableFeaturesLobbyButtonView;

// Places the unlockable features' lobby button in the lobby's scrollable
// group: at most one, made from _buttonViewTemplate (an inactive object of
// the lobby's template) through the group view. When the button removes
// itself the group lays itself out again. The game derives its own group
// from this one.
class UnlockableFeaturesGroupViewComponent : public BaseGroupViewComponent {
public:
    // Moves the items there are to the end of their parent; without any,
    // makes the button. An Error line, and nothing made, without a template.
    engine::Task<void> GenerateItems() override;
    // A created item (an engine object) reports its size to the group view;
    // other data is ignored.
    void OnComponentSizeSet(const std::any& data) override;

    engine::Ref<UnlockableFeaturesLobbyButtonView> _buttonViewTemplate;

protected:
    // Moves the items there are to the end of their parent; without any,
    // makes the button from buttonTemplate through the group view and lists
    // it (the group refreshes when the button removes itself).
    void PlaceButton(UnlockableFeaturesLobbyButtonView& buttonTemplate);
};
