#pragma once

namespace engine {

// How a rotation tween goes from its start to its end angles. Fast takes the
// shortest way (never more than 180 degrees about any axis); FastBeyond360
// turns through the whole difference of the Euler angles, so 0 to 720 about
// z is two full turns; LocalAxisAdd and WorldAxisAdd add the given angles to
// the start, about the object's own axes or about the parent's (world for a
// world rotation) axes.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd, WorldAxisAdd };

}  // namespace engine
