#pragma once

#include <string>
#include <variant>

namespace engine {

// A call authored on a clip: at `time` (seconds into the clip) the method of
// that name is called with the optional argument. Read from controller data
// now; dispatching them comes with animation events.
struct AnimationEvent {
    float time = 0;
    std::string method;
    std::variant<std::monostate, int, float, std::string> arg;
};

}  // namespace engine
