/*
 * Makes EventSystem available to data under a fixed name, with its drag threshold read and written
 * through its accessors.
 */
#include "engine/input/RegisterInputTypes.h"

#include "engine/data/Types.h"
#include "engine/input/EventSystem.h"

namespace engine {

void RegisterInputTypes(Types& types) {
    types.Component<EventSystem>("engine.EventSystem")
        .Property("dragThreshold", &EventSystem::DragThreshold, &EventSystem::SetDragThreshold);
}

}  // namespace engine
