#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The global-timer widget of a seat: the visible timer and its ticking loop.
// The seat view activates it when the match clock starts. Main thread only.
class GondelGlobalTimerView : public engine::Component {
public:
    // Set in the template; the ticking loop is the clip player's default
    // clip.
    engine::Ref<engine::GameObject> timerObject;
    engine::Ref<engine::ClipPlayer> tickingIdleAnimation;

    // Activates the widget with the timer object shown exactly when
    // showTimer (a frozen seat hides it); a shown timer ticks.
    void Activate(bool showTimer);
    // Stops the ticking and deactivates the widget.
    void Deactivate();
};
