#pragma once

namespace engine {

// How a root canvas is placed: over the whole screen in screen pixels, in
// front of a camera at PlaneDistance, or as an object in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

}  // namespace engine
