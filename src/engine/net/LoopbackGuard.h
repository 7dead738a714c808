#pragma once

#include <string>
#include <string_view>

namespace engine {

// The test command's guard against reaching any host but this machine's
// loopback: with the environment variable GONDEL_LOOPBACK_ONLY=1 set, the
// HTTP client and the TCP message client refuse every other host before any
// name lookup, and fail the exchange as a refused connection does.
//
// Only a literal loopback address (127.0.0.0/8, ::1, also bracketed as in a
// URL) or the name "localhost" passes; every other name is refused without
// being resolved, whatever it would resolve to. The variable is read at each
// check, so a test may set it for its own clients.
class LoopbackGuard {
public:
    static constexpr const char* kVariable = "GONDEL_LOOPBACK_ONLY";
    // What the one Error line of a refusal says after the host.
    static constexpr const char* kRefusal = "refused: not a loopback host (GONDEL_LOOPBACK_ONLY)";

    // Whether GONDEL_LOOPBACK_ONLY is set to "1".
    static bool Enabled();
    // Whether host is a loopback address literal or "localhost" (no lookup).
    static bool IsLoopbackHost(std::string_view host);
    // The guard's verdict on host: whether it is on and host is not loopback.
    static bool Refuses(std::string_view host);
};

}  // namespace engine
