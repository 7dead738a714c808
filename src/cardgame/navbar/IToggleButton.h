#pragma once

// The on/off look of a switch in the nav bar (music, sounds, haptics). The
// framework never links the game's widgets: a nav-bar component finds this
// interface on its toggle's object and sets it; the game's toggle widget
// implements it.
class IToggleButton {
public:
    virtual ~IToggleButton() = default;

    virtual bool IsOn() const = 0;
    // Shows the switch on or off; it raises nothing.
    virtual void SetIsOn(bool isOn) = 0;
};
