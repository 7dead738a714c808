#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Camera.h"

// The camera of the village under attack: the village cameras' set-up
// (BaseCraftingVillageCamera::SetUpCamera), published apart from the
// village's own.
class CraftingAttackVillageCamera : public engine::Component {
public:
    // The last attack village camera created, or null once it is gone.
    static engine::Camera* Instance();

protected:
    void Created() override;
};
