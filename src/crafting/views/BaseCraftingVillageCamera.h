#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Camera.h"

// The camera of the village being shown (the 2D and 3D villages' cameras
// derive from it). When created, the camera on the same object becomes
// Instance, and it orders overlapping world sprites by their world y
// (custom sort axis (0, 1, 0)): the one standing higher is drawn behind.
// The screens map village points through Instance and show its picture.
class BaseCraftingVillageCamera : public engine::Component {
public:
    // The last village camera created, or null once it is gone.
    static engine::Camera* Instance();

    // Publishes the camera of component's object in instance and sets its
    // sort; instance reads null without a camera there.
    static void SetUpCamera(engine::Component& component, engine::Ref<engine::Camera>& instance);

protected:
    void Created() override;
};
