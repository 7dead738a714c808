/*
 * Converts the current world's frame sample into plain seconds or counts. Each call looks the
 * world up again through World::Current(), which aborts the program when no world is alive.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/ClockSource.h"
#include "engine/core/World.h"

namespace engine::Time {

float DeltaTime() {
    return static_cast<float>(ToSeconds(World::Current().Times().deltaTime));
}

float UnscaledDeltaTime() {
    return static_cast<float>(ToSeconds(World::Current().Times().unscaledDeltaTime));
}

double Time() {
    return ToSeconds(World::Current().Times().time);
}

double UnscaledTime() {
    return ToSeconds(World::Current().Times().unscaledTime);
}

// Counts from the monotonic reading taken when the world or its present clock source was set up.
double RealtimeSinceStartup() {
    const World& world = World::Current();
    return ToSeconds(world.Clocks().Monotonic() - world.StartMonotonic());
}

int64_t FrameCount() {
    return World::Current().Times().frameCount;
}

double TimeScale() {
    return World::Current().Times().timeScale;
}

// With 0.0 as the first argument, std::max also turns a NaN scale into 0.
void SetTimeScale(double scale) {
    World::Current().MutableTimes().timeScale = std::max(0.0, scale);
}

}  // namespace engine::Time
