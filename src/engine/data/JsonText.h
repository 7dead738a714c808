#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

namespace engine {

// Reading authored JSON (templates, scenes, data assets) within the limits
// that keep bad or hostile files from exhausting the program: at most
// kMaxBytes of text and kMaxDepth levels of nesting. Stateless.
class JsonText {
public:
    static constexpr std::size_t kMaxBytes = 8u << 20;
    static constexpr int kMaxDepth = 64;

    // The parsed document, or nullopt with `error` set to a one-line reason
    // (too large, nested too deep, malformed JSON or UTF-8).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
    // Parse into the order-keeping model of server answers (engine::Json),
    // with the same limits and error texts.
    static std::optional<Json> ParseOrdered(std::string_view text, std::string& error);
    // A parsed document that is a JSON object whose "format" is `format`, or
    // nullopt after one Error line naming `source`; `what` names the kind of
    // file in that line ("a template", "a scene").
    static std::optional<nlohmann::json> ParseDocument(std::string_view text,
                                                       const std::string& source,
                                                       std::string_view format,
                                                       std::string_view what);
    // Whether an already parsed document is a JSON object whose "format" is
    // `format`; false after the same Error line as ParseDocument.
    static bool CheckDocument(const nlohmann::json& document, const std::string& source,
                              std::string_view format, std::string_view what);
    // The file's bytes, or nullopt with `error` set (missing, unreadable, or
    // larger than kMaxBytes).
    static std::optional<std::string> ReadFile(const std::string& path, std::string& error);
    // `text` cut to at most `maxBytes` (on a UTF-8 boundary, "..." appended)
    // with control characters replaced, for quoting file content in a log
    // line.
    static std::string Shorten(std::string_view text, std::size_t maxBytes = 80);

    // `value` as a float, or nullopt when it is not a number, not finite, or
    // beyond float's range (converting such a double is undefined).
    static std::optional<float> Float(const nlohmann::json& value);
    // An array of exactly N numbers that each pass Float, or nullopt.
    template <std::size_t N>
    static std::optional<std::array<float, N>> Floats(const nlohmann::json& value) {
        if (!value.is_array() || value.size() != N)
            return std::nullopt;
        std::array<float, N> out{};
        for (std::size_t i = 0; i < N; ++i) {
            const std::optional<float> f = Float(value[i]);
            if (!f)
                return std::nullopt;
            out[i] = *f;
        }
        return out;
    }
};

}  // namespace engine
