/*
 * Runs a single coroutine for each time the object is enabled: it waits out the grace time, then
 * polls the touch count once a frame until it can deactivate the object. Enabled and Disabled
 * share the routine handle, so at most one wait is pending.
 */
#include "platform/widgets/TouchToClosePseudoButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "platform/logging/QuarloLogger.h"

void TouchToClosePseudoButton::Enabled() {
    const std::string& name = GameObject().Name();
    QuarloLogger::Detailed("TouchToClosePseudoButton enabled on " + name);
    // A wait left from an earlier enable would end before the new one and cut its grace time
    // short, so it is stopped first.
    if (preventTouchTimer.IsValid()) {
        StopRoutine(preventTouchTimer);
        QuarloLogger::Detailed("PreventTouchTimer was active in TouchToClosePseudoButton on " +
                               name + " and turned off.");
    }
    preventTouchTimer = StartRoutine(PreventTouchTimer());
}

void TouchToClosePseudoButton::Disabled() {
    QuarloLogger::Detailed("TouchToClosePseudoButton disabled on " + GameObject().Name());
    StopRoutine(preventTouchTimer);
}

engine::Routine TouchToClosePseudoButton::PreventTouchTimer() {
    QuarloLogger::Log(
        "waiting for {0} before allowing to close with TouchToClosePseudoButton on {1}",
        LoggingLevel::Detailed, graceTime, GameObject().Name());
    co_yield engine::WaitSecondsRealtime{graceTime};
    QuarloLogger::Detailed("now allowing to close with TouchToClosePseudoButton on " +
                           GameObject().Name());
    while (engine::Input::TouchCount() == 0)
        co_yield engine::WaitNextFrame{};
    GameObject().SetActive(false);
}
