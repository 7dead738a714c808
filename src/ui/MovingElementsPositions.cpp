/*
 * Reads the markers at each call, so a marker moved in the meantime gives its new position.
 */
#include "ui/MovingElementsPositions.h"

#include "engine/core/RectTransform.h"

engine::Vector2 MovingElementsPositions::IconPosition() const {
    return _iconPosition ? _iconPosition->AnchoredPosition() : engine::Vector2{};
}

engine::Vector2 MovingElementsPositions::BodyTextPosition() const {
    return _bodyTextPosition ? _bodyTextPosition->AnchoredPosition() : engine::Vector2{};
}
