#pragma once

#include <cstdint>

#include "engine/core/Duration.h"

namespace engine {

// Frame times of the current world, as the loop's begin phase set them.
// Seconds as floating point for game arithmetic; the Duration values are in
// World::Times(). (A namespace rather than a class, since Time::Time() is one
// of its reads.)
//
// Scaled time is the sum of frame deltas times TimeScale; unscaled time the
// sum of the deltas. Both deltas are clamped to MaximumDeltaTime (1/3 s), so
// game time never jumps after a hitch or the background; real time is not
// clamped and keeps running while the application is paused.
namespace Time {

float DeltaTime();
float UnscaledDeltaTime();
double Time();
double UnscaledTime();
// Read live from the clock source (not the frame sample).
double RealtimeSinceStartup();
int64_t FrameCount();

double TimeScale();
// From the next frame on. 0 stops scaled time only; negative values read 0.
void SetTimeScale(double scale);

// The clamp on a frame's delta.
inline constexpr Duration MaximumDeltaTime = Duration(333'333'333);

}  // namespace Time

}  // namespace engine
