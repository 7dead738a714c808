#pragma once

namespace engine {

// How a rotation tween goes from its start to its end angles. Fast takes the
// shortest way (never more than 180 degrees about any axis).
enum class RotateMode { Fast };

}  // namespace engine
