#pragma once

#include <string>
#include <string_view>

// The one routine that keeps secrets out of log lines: the values of
// members named as login tokens, device identifiers, session headers and
// store purchase proofs ("lTn", "Auth-Token", "Cookie", "dId", "fvId",
// "adId", the receipt "rct", the purchase token "pTn" and the social
// sign-in tokens "eTn", "eTn2", "eTn3") become "***".
class LogRedaction {
public:
    // The text with each such member's value replaced: a string value by
    // "\"***\"", any other value (number, object, array, literal) by "***".
    // Works on JSON-like text, so that an answer that does not parse is
    // covered too; text without such members comes back unchanged.
    static std::string Redact(std::string_view text);
};
