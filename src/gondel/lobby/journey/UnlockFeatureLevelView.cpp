/*
 * Switches the two faces in opposition, so one flag decides both, and writes the level as text; an
 * empty reference skips its own part alone.
 */
#include "gondel/lobby/journey/UnlockFeatureLevelView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void UnlockFeatureLevelView::InitView(bool isLocked, int32_t level) {
    if (engine::GameObject* locked = _lockContainer.Get())
        locked->SetActive(isLocked);
    if (engine::GameObject* unlocked = _unlockContainer.Get())
        unlocked->SetActive(!isLocked);
    if (engine::Text* text = _levelIndicator.Get())
        text->SetText(std::to_string(level));
}
