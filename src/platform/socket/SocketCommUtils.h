#pragma once

#include <string>
#include <string_view>

// Restores JSON that the server carried inside a socket parameter, where
// ",", "{" and "}" cannot appear (the message text has no escaping).
class SocketCommUtils {
public:
    SocketCommUtils() = delete;

    // A copy of text with every "~" turned into ",", "(" into "{" and ")" into
    // "}"; everything else ("[", "]", ":", quotes) is copied unchanged. A
    // parenthesis inside a JSON string value is turned as well. Parsing the
    // result is the caller's business.
    static std::string ConvertSocketJsonToActualJson(std::string_view text);
};
