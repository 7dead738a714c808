#pragma once

namespace engine {

// Which frame delta drives an animator: Normal is scaled game time,
// UnscaledTime ignores the time scale (popups that animate while the game
// is paused).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

}  // namespace engine
