/*
 * Switches the timer widget on and off; the ticking clip starts after the objects are active and
 * stops before the widget goes inactive.
 */
#include "gondel/presentation/table/GondelGlobalTimerView.h"

void GondelGlobalTimerView::Activate(bool showTimer) {
    GameObject().SetActive(true);
    if (engine::GameObject* timer = timerObject.Get())
        timer->SetActive(showTimer);
    if (!showTimer)
        return;
    if (engine::ClipPlayer* ticking = tickingIdleAnimation.Get())
        ticking->Play();
}

void GondelGlobalTimerView::Deactivate() {
    if (engine::ClipPlayer* ticking = tickingIdleAnimation.Get())
        ticking->Stop();
    GameObject().SetActive(false);
}
