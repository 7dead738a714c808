/*
 * Expands positional placeholders in one left-to-right pass: literal runs are copied, doubled
 * braces become single ones, and a placeholder is split into index, alignment and format before
 * its argument is added. Format wraps FormatTo, which appends to the caller's string and cuts it
 * back to its starting length on malformed input. Argument text is not scanned for braces, so a
 * value containing "{0}" comes out as it is.
 */
#include "platform/logging/CompositeFormat.h"

#include <charconv>
#include <cstdint>

namespace {

// Longest padding or alignment honoured; larger values are malformed, so a
// stray "{0,999999999}" cannot ask for a huge allocation.
constexpr int32_t kMaxWidth = 1000;

bool ParseInt(std::string_view text, int32_t& out) {
    if (text.empty())
        return false;
    // from_chars skips no spaces and the pointer check refuses trailing characters, so "{ 0}" and
    // "{0 }" both count as malformed.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Looks at characters instead of parsing, so integers too long for int32_t can still be padded.
bool IsIntegerText(std::string_view text) {
    if (!text.empty() && text[0] == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Zero padding of D<n> and "00..." formats; other formats change nothing.
std::string ApplyFormat(const std::string& arg, std::string_view format) {
    size_t width = 0;
    if (!format.empty() && (format[0] == 'D' || format[0] == 'd')) {
        int32_t n = 0;
        if (!ParseInt(format.substr(1), n) || n < 0 || n > kMaxWidth)
            return arg;
        width = static_cast<size_t>(n);
    } else if (!format.empty() && format.find_first_not_of('0') == std::string_view::npos) {
        width = format.size();
    } else {
        return arg;
    }
    if (!IsIntegerText(arg))
        return arg;
    const bool negative = arg[0] == '-';
    // The sign is set aside so that the zeros go after it: "-5" with D3 gives "-005".
    std::string digits = negative ? arg.substr(1) : arg;
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

}  // namespace

std::optional<std::string> CompositeFormat::Format(std::string_view format,
                                                   std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    if (!FormatTo(out, format, args))
        return std::nullopt;
    return out;
}

bool CompositeFormat::FormatTo(std::string& out, std::string_view format,
                               std::span<const std::string> args) {
    const size_t before = out.size();
    const auto fail = [&] {
        out.resize(before);
        return false;
    };
    size_t i = 0;
    while (i < format.size()) {
        // The text up to the next brace goes in as one run.
        const size_t brace = format.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, brace - i));
        i = brace;
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return fail();
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first '}' ends the placeholder, so a format part cannot contain a brace, not even a
        // doubled one.
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos)
            return fail();
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The format is cut off before the comma is looked for, so a comma inside it is not taken
        // for an alignment: "0,6:D2" leaves "0,6" and "D2".
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int32_t alignment = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            if (!ParseInt(item.substr(comma + 1), alignment) || alignment > kMaxWidth ||
                alignment < -kMaxWidth) {
                return fail();
            }
            item = item.substr(0, comma);
        }
        int32_t index = 0;
        if (!ParseInt(item, index) || index < 0 || static_cast<size_t>(index) >= args.size()) {
            return fail();
        }
        i = close + 1;
        if (spec.empty() && alignment == 0) {
            out += args[index];  // the common case: the argument as it is
            continue;
        }
        // Zeros go in before spaces: "{0,5:D3}" with "7" gives two spaces and then "007".
        std::string text = ApplyFormat(args[index], spec);
        // A negative alignment pads on the right; the range check above keeps the negation from
        // overflowing.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0) {
                text.insert(0, width - text.size(), ' ');
            } else {
                text.append(width - text.size(), ' ');
            }
        }
        out += text;
    }
    return true;
}
