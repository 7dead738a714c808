#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

// Names the camera that tooltips place themselves with when their target's
// canvas has none: put it on that camera's object.
class QuarloCameraReferenceComponent : public engine::Component {
public:
    // The camera of the most recently created such component, or null when
    // there was none or it is gone.
    static engine::Camera* Instance();

protected:
    void Created() override;
};
