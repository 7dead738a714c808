#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

// Turns the device's back key (Escape on the desktop) into BackButtonClicked.
// The first listener created registers itself with QO::C() (Find<...>); a
// later one destroys its own object. Main thread only.
class QuarloAndroidBackButtonListener : public engine::Component {
public:
    // Raised in the frame the key went down; subscribers guarded.
    engine::Event<> BackButtonClicked;

protected:
    void Created() override;
    void Update() override;
};
