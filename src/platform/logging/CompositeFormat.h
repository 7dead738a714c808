#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Positional format texts as the game's messages and fixed texts are written:
// "{0} of {1}", "{0:D2}:{1:D2}", "{0,-6}|". A placeholder is
// {index[,alignment][:format]}; "{{" and "}}" stand for braces. The arguments
// come already as text; the formats that change them are D<n> and runs of '0'
// ("00"), which pad an integer text with leading zeros to n digits (after any
// minus sign). Any other format leaves the argument as it is.
class CompositeFormat {
public:
    CompositeFormat() = delete;

    // The formatted text, or nullopt when the format is malformed (an
    // unclosed or stray brace, a bad index or alignment) or names an argument
    // past the end. Never throws.
    static std::optional<std::string> Format(std::string_view format,
                                             std::span<const std::string> args);

    // Format that appends to out, so that a caller building a longer text
    // formats straight into it. Returns false, with out as it was, when
    // Format would answer nullopt.
    static bool FormatTo(std::string& out, std::string_view format,
                         std::span<const std::string> args);
};
