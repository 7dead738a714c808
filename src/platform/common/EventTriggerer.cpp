/*
 * Hands four component life-cycle hooks on to PlayEvents, each with the address of its own list,
 * so null can come only from other callers.
 */
#include "platform/common/EventTriggerer.h"

void EventTriggerer::PlayEvents(QuarloEvent* events) {
    if (events != nullptr)
        events->Invoke();
}

void EventTriggerer::Created() {
    PlayEvents(&onCreatedEvents);
}

void EventTriggerer::Enabled() {
    PlayEvents(&onEnabledEvents);
}

void EventTriggerer::Start() {
    PlayEvents(&onFirstFrameEvents);
}

void EventTriggerer::Disabled() {
    PlayEvents(&onDisabledEvents);
}
