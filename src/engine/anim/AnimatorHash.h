#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The hash animators use for state and parameter names: FNV-1a, 32 bits, of
// the UTF-8 bytes, read as a signed int.
constexpr int32_t AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace engine
