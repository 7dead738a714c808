/*
 * Turns text into JSON documents under fixed limits on size and nesting, and files into bytes
 * under the same size limit. Both parse functions share one template that checks size, then depth,
 * and only then runs the parser, turning its exceptions into an error text. Parse and ReadFile
 * hand their reason back to the caller, while ParseDocument and CheckDocument write it to the log
 * with the source's name. No state is kept between calls.
 */
#include "engine/data/JsonText.h"

#include "engine/core/Log.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// The deepest nesting of arrays and objects, scanned before parsing so that
// neither the parser nor the loaders walk a document deeper than the limit.
bool DepthWithin(std::string_view text, int maxDepth) {
    // Brackets inside strings do not count, so [{"a":"]"}] reaches depth 2. Unbalanced brackets
    // are not reported here; the parser refuses them.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string and an escaped backslash does not escape the quote after it.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

template <typename J>
std::optional<J> ParseWithin(std::string_view text, std::string& error) {
    if (text.size() > JsonText::kMaxBytes) {
        error = "the text is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                std::to_string(JsonText::kMaxBytes);
        return std::nullopt;
    }
    // Exactly kMaxDepth levels pass; one more is refused before the parser builds anything.
    if (!DepthWithin(text, JsonText::kMaxDepth)) {
        error =
            "the JSON is nested more than " + std::to_string(JsonText::kMaxDepth) + " levels deep";
        return std::nullopt;
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        // The parser's message can quote the input, so it is cut to 200 bytes and freed of control
        // characters to stay one line.
        error = "not valid JSON: " + JsonText::Shorten(e.what(), 200);
    } catch (...) {
        error = "not valid JSON";
    }
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string& error) {
    return ParseWithin<nlohmann::json>(text, error);
}

std::optional<Json> JsonText::ParseOrdered(std::string_view text, std::string& error) {
    return ParseWithin<Json>(text, error);
}

std::optional<std::string> JsonText::ReadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure. Ruling that out first keeps the cast to an unsigned size below
    // from wrapping, and the limit is checked before the buffer is allocated.
    if (size < 0) {
        error = "cannot read the file";
        return std::nullopt;
    }
    if (static_cast<std::size_t>(size) > kMaxBytes) {
        error = "the file is " + std::to_string(size) + " bytes, more than the limit of " +
                std::to_string(kMaxBytes);
        return std::nullopt;
    }
    in.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that became shorter since it was measured fails here instead of returning trailing
    // zero bytes. An empty file reads as an empty string.
    if (!in.read(bytes.data(), size)) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}

std::optional<float> JsonText::Float(const nlohmann::json& value) {
    if (!value.is_number())
        return std::nullopt;
    const double d = value.get<double>();
    // Tested as a double, before the cast: 1e39 is finite as a double but too large for float, so
    // it gives nullopt.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(d);
}

std::string JsonText::Shorten(std::string_view text, std::size_t maxBytes) {
    bool cut = false;
    if (text.size() > maxBytes) {
        std::size_t end = maxBytes;
        // text[end] is the first byte dropped, in range because the text is longer than maxBytes.
        // While it is a UTF-8 continuation byte the cut moves back: for the bytes 61 C3 A9 and a
        // limit of 2 it goes from 2 to 1 and keeps only the 61.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text = text.substr(0, end);
        cut = true;
    }
    std::string out;
    out.reserve(text.size() + 3);
    // The unsigned cast keeps UTF-8 bytes from 0x80 up, which a signed char would make negative
    // and so replace.
    for (char c : text)
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    if (cut)
        out += "...";
    return out;
}

std::optional<nlohmann::json> JsonText::ParseDocument(std::string_view text,
                                                      const std::string& source,
                                                      std::string_view format,
                                                      std::string_view what) {
    std::string error;
    std::optional<nlohmann::json> document = Parse(text, error);
    if (!document) {
        Log::Error(source + ": " + error);
        return std::nullopt;
    }
    // CheckDocument has already logged its reason, so nothing more is written here.
    if (!CheckDocument(*document, source, format, what))
        return std::nullopt;
    return document;
}

bool JsonText::CheckDocument(const nlohmann::json& document, const std::string& source,
                             std::string_view format, std::string_view what) {
    if (!document.is_object()) {
        Log::Error(source + ": not " + std::string(what) + " (the document is not a JSON object)");
        return false;
    }
    const auto found = document.find("format");
    if (found == document.end() || !found->is_string() || *found != format) {
        Log::Error(source + ": not " + std::string(what) + " (the format is not \"" +
                   std::string(format) + "\")");
        return false;
    }
    return true;
}

}  // namespace engine
