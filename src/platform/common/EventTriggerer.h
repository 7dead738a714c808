#pragma once

#include "engine/core/Component.h"
#include "platform/common/QuarloEvent.h"

// Fires authored event lists at the points of its own life: when created,
// before its first frame, and each time it is enabled or disabled. Screens
// use it to start effects or sounds without code of their own. An empty
// list does nothing.
class EventTriggerer : public engine::Component {
public:
    QuarloEvent onCreatedEvents;
    QuarloEvent onDisabledEvents;
    QuarloEvent onEnabledEvents;
    QuarloEvent onFirstFrameEvents;

    // Invokes events when given (null does nothing).
    void PlayEvents(QuarloEvent* events);

protected:
    void Created() override;
    void Enabled() override;
    void Start() override;
    void Disabled() override;
};
