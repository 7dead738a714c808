/*
 * Toggles only the fill image, leaving the slot's object active.
 */
#include "gondel/presentation/screens/PhasesStarView.h"

void PhasesStarView::SetStarSprite(bool isOn) {
    if (engine::Image* fill = _imageFill.Get())
        fill->SetEnabled(isOn);
}
