/*
 * Turns numbers into short text and fills tile formats, trying the template's format first and the
 * built-in one second.
 */
#include "offers/views/OfferTextFormat.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Empty text counts as blank. The unsigned char matters, because std::isspace is undefined for
// negative values.
bool IsBlank(const std::string& text) {
    for (unsigned char c : text)
        if (!std::isspace(c))
            return false;
    return true;
}

}  // namespace

std::string OfferTextFormat::FillOr(const std::string& format, const std::string& fallback,
                                    const std::vector<std::string>& args, const char* owner) {
    if (!IsBlank(format)) {
        if (std::optional<std::string> filled = CompositeFormat::Format(format, args))
            return *filled;
        QuarloLogger::Warn(std::string(owner) + " has a malformed text format '" + format +
                           "', using '" + fallback + "'");
    }
    // If the fallback cannot be filled either, the result is an empty string.
    return CompositeFormat::Format(fallback, args).value_or(std::string());
}

// From eight integer digits on the exponent form appears: 12345678 gives "1.234568e+07".
std::string OfferTextFormat::Number(double value) {
    char buffer[32];
    // Seven significant digits, as a float is written: 4.99f reads "4.99".
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}
