/*
 * Hides the cheats button and the panel whenever the component is enabled, skipping whichever
 * reference is unset.
 */
#include "battlepass/views/BattlePassCheatsView.h"

#if GONDEL_DEV_TOOLS

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void BattlePassCheatsView::Enabled() {
    if (_cheatsButton)
        _cheatsButton->GameObject().SetActive(false);
    if (_cheatsPanelContainer)
        _cheatsPanelContainer->SetActive(false);
}

#endif
