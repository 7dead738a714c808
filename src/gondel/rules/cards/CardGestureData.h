#pragma once

#include "gondel/rules/cards/CardGestureType.h"

class BaseCardPresenter;

// Classifies how a released card was played; each played card reads the
// gesture once.
class CardGestureData {
public:
    // screenPointY from the bottom of the screen, the thresholds as
    // fractions of the screen height: a card played without a touch is
    // ForcePlay, one above the drag zone Drag, one swiped or above the play
    // zone TapOrSwipe; otherwise the stored gesture stays.
    void SetGesture(const BaseCardPresenter& cardPresenter, float screenPointY,
                    float playCardThreshold, float playCardYellowDragZoneThreshold);
    // The stored gesture, which goes back to None.
    CardGestureType GetLastGesture();

private:
    CardGestureType lastGestureType = CardGestureType::None;
};
