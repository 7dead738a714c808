#pragma once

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
    // The text of every refusal, for the callers' logs and failures.
    static constexpr const char* kRefusal = "offline: no request is sent";
};

}  // namespace engine
