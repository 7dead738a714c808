/*
 * Forwards both pointer events to one stored callback and does nothing while there is none.
 */
#include "ui/ButtonUpDownView.h"

#include "engine/core/GameObject.h"

void ButtonUpDownView::InitButton(std::function<void(bool)> buttonClicked, bool startOn) {
    // A later call replaces the earlier callback, and an empty one silences the button.
    _buttonClicked = std::move(buttonClicked);
    ShowHideButton(startOn);
}

void ButtonUpDownView::ShowHideButton(bool show) {
    GameObject().SetActive(show);
}

void ButtonUpDownView::OnButtonDown() {
    if (_buttonClicked)
        _buttonClicked(true);
}

void ButtonUpDownView::OnButtonUp() {
    if (_buttonClicked)
        _buttonClicked(false);
}
