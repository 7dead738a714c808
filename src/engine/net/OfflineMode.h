#pragma once

namespace engine {

// Whether this run may reach any host. Off by default; an offline run turns
// it on before its first frame, and every client of a host refuses its
// requests at once while it is on. Per world. Main thread only.
class OfflineMode {
public:
    OfflineMode() = delete;

    static bool IsOn();
    static void Set(bool on);
    // The text of every refusal, for the callers' logs and failures.
    static constexpr const char* kRefusal = "offline: no request is sent";
};

}  // namespace engine
