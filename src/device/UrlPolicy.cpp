/*
 * Decides whether a URL may go to the browser and renders any URL as log text. The web check runs
 * in stages, each refusing on the first mismatch: bytes, scheme, then the authority, cut out of
 * the rest and passed to the host and port check. Nothing is stored or decoded; the functions work
 * on views of the caller's text.
 */
#include "device/UrlPolicy.h"

#include <cctype>
#include <cstdio>

namespace device {

namespace {

// Only text is lowered, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
           c == '%' || c == '~';
}

// host[:port], with an optional bracketed IPv6 literal.
bool IsValidHostPort(std::string_view hostPort) {
    std::string_view host = hostPort;
    std::string_view port;
    if (!host.empty() && host.front() == '[') {
        const size_t close = host.find(']');
        // A position of 1 means "[]", an empty literal.
        if (close == std::string_view::npos || close == 1)
            return false;
        for (char c : host.substr(1, close - 1)) {
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.')
                return false;
        }
        std::string_view rest = host.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return false;
            port = rest.substr(1);
            if (port.empty())
                return false;
        }
    } else {
        // Splits at the first colon, so "a:80:90" yields port "80:90", which the digit check below
        // refuses; a bare IPv6 address fails likewise.
        const size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
            if (port.empty())
                return false;
        }
        if (host.empty())
            return false;
        for (char c : host) {
            if (!IsHostChar(c))
                return false;
        }
    }
    // A missing port is empty here and passes both checks.
    if (port.size() > 5)
        return false;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

}  // namespace

bool UrlPolicy::IsWebUrl(std::string_view url) {
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F)
            return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;

    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // User info may itself contain '@', so the host starts after the last one.
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos)
        authority = authority.substr(at + 1);
    return IsValidHostPort(authority);
}

std::string UrlPolicy::ForLog(std::string_view url) {
    constexpr size_t kMax = 200;
    std::string out;
    for (size_t i = 0; i < url.size() && i < kMax; ++i) {
        const auto u = static_cast<unsigned char>(url[i]);
        if (u < 0x20 || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else {
            out += url[i];
        }
    }
    // The limit counts input bytes, so escapes, four characters each, can make the result longer
    // than 200.
    if (url.size() > kMax)
        out += "...";
    return out;
}

}  // namespace device
