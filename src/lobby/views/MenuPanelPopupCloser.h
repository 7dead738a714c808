#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
}
class MenuPanelView;

// Closes the side menu panel on its own object whenever any popup is
// shown, for as long as it exists. Main thread only.
class MenuPanelPopupCloser : public engine::Component {
public:
    // The popup shown is not looked at.
    void CloseMenuPanel(engine::GameObject* popup);

protected:
    void Start() override;

private:
    engine::Ref<MenuPanelView> _menuPanel;
    engine::ScopedSubscription m_popupShown;
};
