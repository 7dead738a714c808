#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"

// Closes (deactivates) its own object at the first touch anywhere on the
// screen once graceTime seconds of real time have passed since it was
// enabled, so that the touch which opened a panel does not close it too. A
// finger already held when the grace time ends closes it at once. Enabling
// the object again starts the grace time anew. Its lines are Detailed.
class TouchToClosePseudoButton : public engine::Component {
public:
    float graceTime = 0.5f;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Routine PreventTouchTimer();

    engine::RoutineHandle preventTouchTimer;
};
