#pragma once

#include <functional>

#include "platform/widgets/PointerUpDownScrollHandler.h"

// A press-and-release button: the callback hears true on the press and
// false on the release. OnButtonDown and OnButtonUp are bound in the
// template to the handler's press start and press end.
class ButtonUpDownView : public PointerUpDownScrollHandler {
public:
    // Keeps the callback and shows the button exactly when startOn is set.
    void InitButton(std::function<void(bool)> buttonClicked, bool startOn);
    // Shows or hides the button's object.
    void ShowHideButton(bool show);
    void OnButtonDown();
    void OnButtonUp();

private:
    std::function<void(bool)> _buttonClicked;
};
