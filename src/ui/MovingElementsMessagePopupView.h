#pragma once

#include "ui/MessagePopupView.h"
#include "ui/MovingElementsPositions.h"

// A message popup whose icon and message take other places when its action
// button is hidden (the space the button leaves is filled).
class MovingElementsMessagePopupView : public MessagePopupView {
public:
    // The base's InitView, then the positions for a shown or hidden action
    // button.
    void InitView(std::string messageText, std::optional<std::string> title,
                  std::optional<std::string> buttonText, std::function<void()> buttonAction,
                  std::function<void()> closeDelegate, bool showCloseButton,
                  bool showActionButton) override;
    // Moves the icon and the message (those the popup has) to the markers.
    void SetPositions(const MovingElementsPositions& positions);

    MovingElementsPositions _positionsWhenButtonEnabled;
    MovingElementsPositions _positionsWhenButtonDisabled;
};
