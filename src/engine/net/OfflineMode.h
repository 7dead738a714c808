#pragma once

#include <string>

namespace engine {

// Whether this run may reach any host. Off by default; an offline run turns
// it on before its first frame, and while it is on the REST client and the
// content host refuse every request at once, as if no network were there
// (the start-up skips its other downloads). Per world. Main thread only.
class OfflineMode {
public:
    OfflineMode() = delete;

    static bool IsOn();
    static void Set(bool on);
    // For a feature that needs a server: true when this run is offline, so
    // that the caller does not start it. The first call for a feature says
    // "Offline: <feature> not offered (it needs a server)" in an Info
    // line, later ones say nothing. False, and silent, online.
    static bool NotOffered(const std::string& feature);
    // The text of every refusal, for the callers' logs and failures.
    static constexpr const char* kRefusal = "offline: no request is sent";
};

}  // namespace engine
