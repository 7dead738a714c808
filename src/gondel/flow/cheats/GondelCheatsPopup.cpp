#include "gondel/flow/cheats/GondelCheatsPopup.h"

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"

void GondelCheatsPopup::ShowPanel(engine::GameObject* panel) {
    for (const engine::Ref<engine::GameObject>& candidate : panelsList)
        if (candidate)
            candidate->SetActive(candidate.Get() == panel);
}

void GondelCheatsPopup::CloseButtonPressed() {
    // The base's guard is its own: a second press must not hand the popup back twice.
    if (m_closeStarted || IsClosing())
        return;
    m_closeStarted = true;
    engine::Forget(CloseFlow(), "GondelCheatsPopup.CloseFlow");
}

#endif  // GONDEL_DEV_TOOLS
