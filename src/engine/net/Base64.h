#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/net/Bytes.h"

namespace engine {

// Base64 of RFC 4648: the standard alphabet ("+", "/") with "=" padding.
class Base64 {
public:
    // Returns the padded encoding; an empty input gives the empty text.
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view text);

    // Returns the decoded bytes, or nullopt for anything that is not a padded
    // encoding in the standard alphabet: a length that is not a multiple of 4,
    // a character outside the alphabet (white space and line breaks included),
    // or "=" anywhere but in the last one or two places.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace engine
