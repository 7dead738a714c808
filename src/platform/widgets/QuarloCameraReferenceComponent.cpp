#include "platform/widgets/QuarloCameraReferenceComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Camera.h"

namespace {

// A Ref, so that a destroyed camera reads as none rather than dangling.
engine::Ref<engine::Camera>& Registered() {
    static engine::Ref<engine::Camera> camera;
    return camera;
}

}  // namespace

engine::Camera* QuarloCameraReferenceComponent::Instance() {
    return Registered().Get();
}

void QuarloCameraReferenceComponent::Created() {
    Registered() = GameObject().GetComponent<engine::Camera>();
}
