#include "platform/logging/LogRedaction.h"

#include <algorithm>
#include <cctype>

namespace {

// Members whose values are login tokens, identify the device, prove a
// store purchase (its receipt "rct" and purchase token "pTn"), or prove a
// social sign-in (the providers' tokens "eTn", "eTn2", "eTn3").
constexpr std::string_view kSecretKeys[] = {"lTn", "Auth-Token", "Cookie", "dId",  "fvId", "adId",
                                            "rct", "pTn",        "eTn",    "eTn2", "eTn3"};

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The end of a string whose opening quote is at `start` (one past its closing
// quote, or the text's end when it is not closed).
std::size_t StringEnd(std::string_view text, std::size_t start) {
    std::size_t k = start + 1;
    while (k < text.size() && text[k] != '"')
        k += text[k] == '\\' ? 2 : 1;
    return std::min(k + 1, text.size());
}

// The end of a value that is not a string, starting at `start`: a nested
// object or array up to its matching close (strings inside skipped), else up
// to the next delimiter.
std::size_t OtherValueEnd(std::string_view text, std::size_t start) {
    std::size_t k = start;
    if (k < text.size() && (text[k] == '{' || text[k] == '[')) {
        int depth = 0;
        while (k < text.size()) {
            const char c = text[k];
            if (c == '"') {
                k = StringEnd(text, k);
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return k + 1;
            ++k;
        }
        return k;
    }
    while (k < text.size() && text[k] != ',' && text[k] != '}' && text[k] != ']' &&
           !IsSpace(text[k]))
        ++k;
    return k;
}

}  // namespace

std::string LogRedaction::Redact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool redacted = false;
        if (text[i] == '"') {
            for (std::string_view key : kSecretKeys) {
                const std::size_t end = i + 1 + key.size();
                if (end >= text.size() || text.compare(i + 1, key.size(), key) != 0 ||
                    text[end] != '"') {
                    continue;
                }
                std::size_t j = end + 1;
                while (j < text.size() && IsSpace(text[j]))
                    ++j;
                if (j >= text.size() || text[j] != ':')
                    continue;
                ++j;
                while (j < text.size() && IsSpace(text[j]))
                    ++j;
                out.append(text.substr(i, j - i));
                if (j < text.size() && text[j] == '"') {
                    out += "\"***\"";
                    i = StringEnd(text, j);
                } else {
                    out += "***";
                    i = OtherValueEnd(text, j);
                }
                redacted = true;
                break;
            }
        }
        if (!redacted)
            out += text[i++];
    }
    return out;
}
