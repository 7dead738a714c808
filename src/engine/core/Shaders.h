#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game looks shaders up by name to warm them and to re-bind materials
// loaded from bundles; this engine draws without shaders, so a shader is its
// name. Until the app declares its shaders (Register), every non-empty name
// is one; afterwards only the declared names are. The declared set belongs
// to the current world.
class Shaders {
public:
    // The shader of that name (the name as an opaque handle), or an empty
    // string when there is none: an empty name, or a name the app did not
    // declare once it declared any.
    static std::string Find(std::string_view name);
    // Declares one of the app's shaders.
    static void Register(std::string_view name);
};

}  // namespace engine
