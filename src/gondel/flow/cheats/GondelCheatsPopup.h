#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <vector>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class GameObject;
}

// The cheats popup of development builds: a popup whose panels (set in its template) are shown
// one at a time. It closes without the popups' haptic and close sound. Main thread only.
class GondelCheatsPopup : public PopupView {
public:
    // Set in the template.
    std::vector<engine::Ref<engine::GameObject>> panelsList;

    // Activates panel and deactivates every other panel of panelsList; a panel outside the list
    // (or null) leaves them all deactivated.
    void ShowPanel(engine::GameObject* panel);
    // The close flow at once, once; no haptic, no sound.
    void CloseButtonPressed() override;

private:
    bool m_closeStarted = false;
};

#endif  // GONDEL_DEV_TOOLS
