/*
 * Switches between the cheat panels and closes the popup once a cheat is sent. It listens to the
 * general cheats view's event only while enabled, so a disabled popup does not react.
 */
#include "gondel/presentation/cheats/GondelInGameCheatsPopup.h"

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/GameObject.h"
#include "gondel/presentation/cheats/GondelInGameGeneralCheatsView.h"

void GondelInGameCheatsPopup::ShowPanel(engine::GameObject* panel) {
    // Exactly the given panel stays active. Null, or a panel outside the list, turns every listed
    // panel off.
    for (const engine::Ref<engine::GameObject>& candidate : panelsList)
        if (candidate)
            candidate->SetActive(candidate.Get() == panel);
}

void GondelInGameCheatsPopup::Enabled() {
    PopupView::Enabled();
    GondelInGameGeneralCheatsView::CheatSent().Add(this, &GondelInGameCheatsPopup::OnCheatSent);
}

void GondelInGameCheatsPopup::Disabled() {
    // Mirrors Enabled in reverse: unsubscribes before the base class is disabled.
    GondelInGameGeneralCheatsView::CheatSent().Remove(this, &GondelInGameCheatsPopup::OnCheatSent);
    PopupView::Disabled();
}

void GondelInGameCheatsPopup::OnCheatSent() {
    // Takes the same path as the popup's close button.
    CloseButtonPressed();
}

#endif  // GONDEL_DEV_TOOLS
