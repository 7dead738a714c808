/*
 * Binds the component name and its four field names to EventTriggerer's members; the strings are
 * what stored data refers to, so they must stay stable.
 */
#include "platform/common/RegisterCommonTypes.h"

#include "engine/data/Types.h"
#include "platform/common/EventTriggerer.h"

void RegisterCommonTypes(engine::Types& types) {
    types.Component<EventTriggerer>("EventTriggerer")
        .Field("onCreatedEvents", &EventTriggerer::onCreatedEvents)
        .Field("onDisabledEvents", &EventTriggerer::onDisabledEvents)
        .Field("onEnabledEvents", &EventTriggerer::onEnabledEvents)
        .Field("onFirstFrameEvents", &EventTriggerer::onFirstFrameEvents);
}
