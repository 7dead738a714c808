#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// What a darkening puts back when it ends: the lifted object and the parent
// it came from. Both are followed as Refs, since either may be destroyed
// while the object is lifted.
struct DarkeningServiceData {
    DarkeningServiceData(engine::Transform* parentToReturnAfterUnDarken,
                         engine::Transform* objectToMove)
        : ParentToReturnAfterUnDarken(parentToReturnAfterUnDarken), ObjectToMove(objectToMove) {}

    engine::Ref<engine::Transform> ParentToReturnAfterUnDarken;
    engine::Ref<engine::Transform> ObjectToMove;
};
