#pragma once

#include "engine/core/Component.h"

// Placed in the first scene: sets the app's target frame rate to 60 frames
// per second when created, then removes itself. The balance roller's count
// per frame relies on that rate.
class SetTargetFPS : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

protected:
    void Created() override;
};
