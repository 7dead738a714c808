#pragma once

#include <functional>

namespace engine {

// Receives the progress of a long operation, from 0 to 1, on the main thread.
// An empty Progress receives nothing.
using Progress = std::function<void(float)>;

}  // namespace engine
