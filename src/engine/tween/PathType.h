#pragma once

namespace engine {

// The line a path tween draws through its points: straight segments, or a
// Catmull-Rom curve passing through every point.
enum class PathType { Linear, CatmullRom };

// How a path tween that looks along its path turns its object: Full3D turns
// the +Z axis along the path (yaw and pitch); TopDown2D turns about z so
// that +Y points along the path in the XY plane; Sidescroller2D turns about
// z so that +X does.
enum class PathMode { Full3D, TopDown2D, Sidescroller2D };

}  // namespace engine
