/*
 * Sets the rate, then destroys just this component, not its object.
 */
#include "platform/app/SetTargetFPS.h"

#include "engine/core/Application.h"
#include "engine/core/Destroy.h"

void SetTargetFPS::Created() {
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    engine::Destroy(this);
}
