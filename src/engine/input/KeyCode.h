#pragma once

namespace engine {

// The keys the game reads: Escape doubles as the device back key, Return
// submits an input field.
enum class KeyCode { Escape, Return };

}  // namespace engine
