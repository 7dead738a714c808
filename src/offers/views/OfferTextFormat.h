#pragma once

#include <string>
#include <vector>

// The badge and counter texts of endless offer tiles: a format that the tile
// template may set, filled with the tile's one or two values ("{0}% OFF!",
// "Available {0}/{1}") as CompositeFormat writes them. A format that names a
// value past those, or holds a stray brace, is malformed: FillOr falls back to
// the built-in format with a Warn line, so a template's typo never throws.
class OfferTextFormat {
public:
    OfferTextFormat() = delete;

    // format (fallback when format is empty or white space, or malformed,
    // the latter with a Warn line naming owner) filled with args.
    static std::string FillOr(const std::string& format, const std::string& fallback,
                              const std::vector<std::string>& args, const char* owner);
    // The general form of a number: 30 gives "30", 12.5 gives "12.5",
    // 1234567 gives "1234567".
    static std::string Number(double value);
};
