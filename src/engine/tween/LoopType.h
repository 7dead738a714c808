#pragma once

namespace engine {

// How a looping tween or sequence starts each loop after the first: Restart
// jumps back to the start, Yoyo plays the previous loop backwards, and
// Incremental starts where the previous loop ended and moves as far again.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
