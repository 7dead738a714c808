/*
 * Maps the three star looks onto enabledView: two clips played through Show, and a hidden object.
 */
#include "crafting/views/CraftingStructureButtonStarView.h"

#include "engine/core/GameObject.h"

void CraftingStructureButtonStarView::EnableView() {
    Show(_triggerEnabledView);
}

void CraftingStructureButtonStarView::EnableDamagedView() {
    Show(_triggerDamagedView);
}

void CraftingStructureButtonStarView::DisableView() {
    if (enabledView)
        enabledView->GameObject().SetActive(false);
}

void CraftingStructureButtonStarView::Show(const std::string& clip) {
    if (!enabledView)
        return;
    // The object goes active before Play, because an earlier DisableView may have switched it off.
    enabledView->GameObject().SetActive(true);
    enabledView->Play(clip);
}
