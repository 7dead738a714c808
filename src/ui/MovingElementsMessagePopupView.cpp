/*
 * Adds a layout step to the message popup: after the base has filled it, the icon and message are
 * moved to one of two sets of marker positions. Only the action button's flag picks the set.
 */
#include "ui/MovingElementsMessagePopupView.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void MoveTo(engine::Component* element, engine::Vector2 position) {
    if (element == nullptr)
        return;
    // An element whose transform is not a rectangle has no anchored position and is left alone.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&element->Transform()))
        rect->SetAnchoredPosition(position);
}

}  // namespace

void MovingElementsMessagePopupView::InitView(std::string messageText,
                                              std::optional<std::string> titleText,
                                              std::optional<std::string> buttonCaption,
                                              std::function<void()> buttonAction,
                                              std::function<void()> onClose, bool showCloseButton,
                                              bool showActionButton) {
    MessagePopupView::InitView(std::move(messageText), std::move(titleText),
                               std::move(buttonCaption), std::move(buttonAction),
                               std::move(onClose), showCloseButton, showActionButton);
    // Follows the requested flag, not the button itself, so a template without a button still uses
    // the enabled set when the flag is true.
    SetPositions(showActionButton ? _positionsWhenButtonEnabled : _positionsWhenButtonDisabled);
}

void MovingElementsMessagePopupView::SetPositions(const MovingElementsPositions& positions) {
    // A template without a marker keeps that element where it is.
    if (positions._iconPosition)
        MoveTo(_customizableImage.Get(), positions.IconPosition());
    // The marker is tested here because BodyTextPosition returns the origin for a missing one,
    // which would move the message there.
    if (positions._bodyTextPosition)
        MoveTo(message.Get(), positions.BodyTextPosition());
}
