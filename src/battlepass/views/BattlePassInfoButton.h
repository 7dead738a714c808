#pragma once

#include "engine/core/Component.h"

// The pass popup's info button: the how-to-play popup over the current one.
// Main thread only.
class BattlePassInfoButton : public engine::Component {
public:
    // Bound to the button on the template.
    void OnClick();
};
