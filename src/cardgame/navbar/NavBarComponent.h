#pragma once

#include <any>

#include "cardgame/navbar/INavBarComponent.h"
#include "engine/core/Component.h"

class HapticFeedbackWrapperService;
class IToggleButton;

namespace engine {
class GameObject;
}

// Base of the nav bar's entries: an engine component that is an
// INavBarComponent. SetComponentView writes what the entry shows; Reconnect
// is for an entry that must follow a reconnect (nothing in the match calls
// it today).
class NavBarComponent : public engine::Component, public INavBarComponent {
public:
    void Init(const std::any& context) override = 0;
    virtual void SetComponentView() = 0;
    virtual void Reconnect() = 0;

protected:
    // The switch look on `toggle`'s object, or null (no object, or none of
    // its components is one).
    static IToggleButton* ToggleOn(engine::GameObject* toggle);
    // The table's haptics wrapper, or null outside a table scene.
    static HapticFeedbackWrapperService* TableHaptics();
};
