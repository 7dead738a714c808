/*
 * Judges a host by its text alone and, while the environment switch is on, refuses whatever is not
 * loopback; Refuses combines the other two checks.
 */
#include "engine/net/LoopbackGuard.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace engine {

bool LoopbackGuard::Enabled() {
    const char* value = std::getenv(kVariable);
    // Unset, empty or "true" leaves the guard off.
    return value != nullptr && std::strcmp(value, "1") == 0;
}

bool LoopbackGuard::IsLoopbackHost(std::string_view host) {
    // "[::1]" becomes "::1"; inet_pton takes no brackets.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    constexpr std::string_view kLocalhost = "localhost";
    if (std::equal(host.begin(), host.end(), kLocalhost.begin(), kLocalhost.end(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
        return true;
    // inet_pton takes only full literals: "127.1" or a name never passes as
    // an address.
    const std::string text(host);
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        // ::ffff:127.x.y.z reaches the IPv4 loopback.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

bool LoopbackGuard::Refuses(std::string_view host) {
    return Enabled() && !IsLoopbackHost(host);
}

}  // namespace engine
