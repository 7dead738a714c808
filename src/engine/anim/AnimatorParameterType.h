#pragma once

namespace engine {

// The kinds of animator parameters. A trigger is a bool that a transition
// using it clears when it starts.
enum class AnimatorParameterType { Trigger, Bool, Int, Float };

}  // namespace engine
