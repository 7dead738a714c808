/*
 * Builds the query in one pass: a pair that passes AreParamsSafe is appended as it stands, any
 * other is only noted in a second text. Whether those notes refuse the call is decided after the
 * loop, so the error can name all unsafe pairs.
 */
#include "platform/common/HttpUtils.h"

namespace {

bool IsUnreserved(char c) {
    // Plain ASCII ranges do not depend on the locale, and the bytes of a non-ASCII UTF-8 character
    // fail them.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool NeedsNoEscaping(std::string_view text) {
    for (char c : text) {
        if (!IsUnreserved(c))
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> HttpUtils::CreateQueryParamsString(const QueryParams* params,
                                                              bool throwOnUnsafePram,
                                                              std::string* error) {
    if (params == nullptr || params->empty())
        return std::string();
    std::string query = "?";
    std::string unsafe;
    bool first = true;
    for (const auto& [key, value] : *params) {
        if (!AreParamsSafe(key, value)) {
            if (!unsafe.empty())
                unsafe += ", ";
            unsafe += "key: " + key + ", value: " + value;
            continue;
        }
        // Follows the pairs written, not their position: a=1, b="x y", c=2 gives "?a=1&c=2", and a
        // dropped first pair leaves no "&" after "?".
        if (!first)
            query += '&';
        query += key;
        query += '=';
        query += value;
        first = false;
    }
    if (throwOnUnsafePram && !unsafe.empty()) {
        if (error != nullptr)
            *error = "Unsafe param detected. " + unsafe;
        return std::nullopt;
    }
    return query;
}

bool HttpUtils::AreParamsSafe(std::string_view key, std::string_view value) {
    return NeedsNoEscaping(key) && NeedsNoEscaping(value);
}
