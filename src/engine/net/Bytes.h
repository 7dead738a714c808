#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Raw bytes as they travel over sockets, HTTP bodies and codecs. A vector of
// unsigned bytes rather than std::string, so that text (UTF-8 std::string) and
// binary data are never confused at a call site; text is converted explicitly.
using Bytes = std::vector<uint8_t>;

}  // namespace engine
