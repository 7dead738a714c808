#include "engine/core/Shaders.h"

#include "engine/core/Log.h"

namespace engine {

std::string Shaders::Find(std::string_view name) {
    Log::Debug("Shaders.Find(\"" + std::string(name) + "\") accepted; there are no shaders");
    return std::string(name);
}

}  // namespace engine
