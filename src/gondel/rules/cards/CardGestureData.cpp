/*
 * Turns a card's release point into a gesture and stores it until it is read once.
 */
#include "gondel/rules/cards/CardGestureData.h"

#include "cardgame/cards/BaseCardPresenter.h"
#include "engine/core/Screen.h"

void CardGestureData::SetGesture(const BaseCardPresenter& cardPresenter, float screenPointY,
                                 float playCardThreshold, float playCardYellowDragZoneThreshold) {
    const float height = static_cast<float>(engine::Screen::Height());
    // The order decides overlaps: with height 1000 and thresholds 0.3 and 0.6, y 700 passes both
    // zones but is Drag, y 400 is TapOrSwipe, and y 200 without a swipe changes nothing.
    if (cardPresenter.IsNoneInteractionCardPlay)
        lastGestureType = CardGestureType::ForcePlay;
    else if (screenPointY > height * playCardYellowDragZoneThreshold)
        lastGestureType = CardGestureType::Drag;
    else if (cardPresenter.HasSwipe() || screenPointY > height * playCardThreshold)
        lastGestureType = CardGestureType::TapOrSwipe;
}

CardGestureType CardGestureData::GetLastGesture() {
    const CardGestureType gesture = lastGestureType;
    lastGestureType = CardGestureType::None;
    return gesture;
}
