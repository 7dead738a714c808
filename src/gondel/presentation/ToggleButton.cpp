/*
 * Connects the button's protected click to a flip of the stored state and redraws the sprite and
 * fill only when that state changes. The flip goes through SetIsOn before the event is raised, so
 * listeners run with the new state already stored and shown.
 */
#include "gondel/presentation/ToggleButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void ToggleButton::Created() {
    if (engine::Button* button = _button.Get()) {
        // The click action looks the component up on each click, so a click after it is gone does
        // nothing.
        engine::Ref<ToggleButton> self(this);
        ButtonUtils::GetButtonDoubleClickProtection(*button).AddButtonClickedAction([self] {
            if (ToggleButton* toggle = self.Get())
                toggle->OnToggleClicked();
        });
    }
}

void ToggleButton::SetIsOn(bool isOn) {
    if (isOn == _isOn)
        return;
    _isOn = isOn;
    if (engine::Image* image = _image.Get()) {
        image->SetSprite(_isOn ? _onImage : _offImage);
        image->SetNativeSize();
    }
    if (engine::Image* fill = _fillImage.Get())
        fill->SetColor(_isOn ? _fillImageColorWhenNotToggled : _fillImageColorWhenToggled);
}

void ToggleButton::SetInteractable(bool interactable) {
    if (engine::Button* button = _button.Get())
        button->SetInteractable(interactable);
}

void ToggleButton::OnToggleClicked() {
    SetIsOn(!_isOn);
    _onToggleClicked.Invoke(_isOn);
}
