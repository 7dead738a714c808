/*
 * Writes the multiplier to the live bottom texts and switches the lock on; neither method switches
 * it off, so a panel once locked stays locked here.
 */
#include "gondel/lobby/pregame/PregamePopupBetPanel.h"

#include "engine/ui/Text.h"
#include "platform/common/GeneralUtilities.h"

void PregamePopupBetPanel::UpdateBottomText(const std::string& text) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(text))
        return;
    for (const engine::Ref<engine::Text>& bottom : _bottomTexts)
        if (engine::Text* live = bottom.Get())
            live->SetText(text);
}

void PregamePopupBetPanel::LockPanel() {
    if (engine::GameObject* lock = _lockPanel.Get())
        lock->SetActive(true);
}
