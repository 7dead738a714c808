#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game looks shaders up by name to warm them; this engine draws without
// shaders, so the call is accepted and logged at Debug.
class Shaders {
public:
    // Returns the name as an opaque handle.
    static std::string Find(std::string_view name);
};

}  // namespace engine
