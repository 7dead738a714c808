#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// HTTP header fields as name/value pairs, in the order they are sent or were
// received. Names keep the case they were given.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

}  // namespace engine
