#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

// Text that is exactly the decimal digits of an Int (with a leading '-' for
// a negative one): the value, or nullopt for empty text, anything else in it
// (spaces, a '+', a fraction) or a value beyond Int's range. Header-only and
// pure, for the ids and numbers that documents and settings carry as text.
template <std::integral Int>
std::optional<Int> DecimalInteger(std::string_view text) {
    Int value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

}  // namespace engine
