/*
 * Writes the level into its text and does nothing without one.
 */
#include "gondel/lobby/journey/PlayerJourneyLevelIndicatorView.h"

#include <string>

#include "engine/ui/Text.h"

void PlayerJourneyLevelIndicatorView::SetText(int32_t level) {
    if (engine::Text* text = _levelText.Get())
        text->SetText(std::to_string(level));
}
