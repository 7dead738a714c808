#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Query parameters of a URL, in the order they are written.
using QueryParams = std::vector<std::pair<std::string, std::string>>;

// The query text of REST URLs. Only pairs that need no escaping are written,
// so that nothing taken from outside can change the shape of a URL.
class HttpUtils {
public:
    HttpUtils() = delete;

    // The empty text for an absent or empty map; otherwise "?" followed by
    // the safe pairs as key "=" value joined by "&", in the map's order
    // ("?" alone when no pair is safe). Unsafe pairs are dropped silently,
    // unless throwOnUnsafePram is set: then the call is refused (nullopt) and,
    // when error is given, it receives "Unsafe param detected. " followed by
    // "key: {k}, value: {v}" for each unsafe pair, joined by ", ". Nothing is
    // thrown.
    static std::optional<std::string> CreateQueryParamsString(const QueryParams* params,
                                                              bool throwOnUnsafePram,
                                                              std::string* error = nullptr);

    // True when neither key nor value changes under RFC 3986 data escaping:
    // both consist only of ASCII letters, digits, "-", ".", "_" and "~" (the
    // empty text included).
    static bool AreParamsSafe(std::string_view key, std::string_view value);
};
