#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GenericPunchAnimation;

// A button that offers the premium pass: the weak haptic, a punch that
// locks the button while it plays, and the activate entry point over the
// current popup (the in-app offer at "PR1", else the activate popup;
// nothing for a premium player). Main thread only.
class BattlePassActivateButtonView : public engine::Component {
public:
    // Template field, optional.
    engine::Ref<GenericPunchAnimation> _genericPunchAnimation;

    // Bound to the button on the template.
    void OnClick();
};
