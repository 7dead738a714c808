#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <vector>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class GameObject;
}

// The match cheats popup over the table ("VoskInGameCheatsPopup"): its panels
// (set in its template) are shown one at a time, and any cheat that is sent
// (GondelInGameGeneralCheatsView::CheatSent) closes it, since the server's
// answer resynchronises the table behind it. Quick adds leave it open.
// Development builds only; main thread only.
class GondelInGameCheatsPopup : public PopupView {
public:
    // Set in the template.
    std::vector<engine::Ref<engine::GameObject>> panelsList;

    // Activates panel and deactivates every other panel of panelsList; a
    // panel outside the list (or null) leaves them all deactivated.
    void ShowPanel(engine::GameObject* panel);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void OnCheatSent();
};

#endif  // GONDEL_DEV_TOOLS
