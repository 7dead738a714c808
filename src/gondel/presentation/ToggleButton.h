#pragma once

#include <memory>

#include "cardgame/navbar/IToggleButton.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/UiEvent.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

// An on/off button: each click (through the button's double-click
// protection) flips IsOn and raises _onToggleClicked with the new state. The
// state shows as a sprite (_onImage / _offImage at its native size) and a
// fill colour. Setting IsOn from code only changes the look; it raises
// nothing. It is the nav bar's switch look (IToggleButton) on its object.
// Main thread only.
class ToggleButton : public engine::Component, public IToggleButton {
public:
    using ToggleClickedEvent = engine::UiEvent<bool>;

    // Set in the template, in this order.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _fillImage;
    engine::Color _fillImageColorWhenNotToggled{1, 1, 1, 1};
    engine::Color _fillImageColorWhenToggled{0, 0, 0, 1};
    engine::Ref<engine::Image> _image;
    bool _isOn = false;
    std::shared_ptr<const engine::Sprite> _offImage;
    std::shared_ptr<const engine::Sprite> _onImage;
    ToggleClickedEvent _onToggleClicked;

    bool IsOn() const override { return _isOn; }
    // A new value is stored and shown (on: _onImage and the not-toggled
    // fill colour; off: _offImage and the toggled one); the current value
    // changes nothing.
    void SetIsOn(bool isOn) override;
    // The button's interactable flag.
    void SetInteractable(bool interactable);

    // The protected click: IsOn flipped, then _onToggleClicked(IsOn).
    void OnToggleClicked();

protected:
    void Created() override;
};
