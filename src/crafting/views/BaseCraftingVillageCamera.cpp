/*
 * Publishes a village's camera for the screens and sets how it sorts sprites. The published
 * reference is shared by all instances, so the camera created last wins.
 */
#include "crafting/views/BaseCraftingVillageCamera.h"

#include "engine/core/GameObject.h"

namespace {

engine::Ref<engine::Camera>& Published() {
    static engine::Ref<engine::Camera> camera;
    return camera;
}

}  // namespace

void BaseCraftingVillageCamera::SetUpCamera(engine::Component& component,
                                            engine::Ref<engine::Camera>& instance) {
    engine::Camera* camera = component.GameObject().GetComponent<engine::Camera>();
    // Assigned before the null check, so an object without a camera clears the one published
    // earlier.
    instance = camera;
    if (camera == nullptr)
        return;
    camera->SetTransparencySortMode(engine::TransparencySortMode::CustomAxis);
    camera->SetTransparencySortAxis({0, 1, 0});
}

engine::Camera* BaseCraftingVillageCamera::Instance() {
    return Published().Get();
}

void BaseCraftingVillageCamera::Created() {
    SetUpCamera(*this, Published());
}
