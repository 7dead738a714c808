#pragma once

#include <functional>

class QuarloAdapter;

// How the start-up reaches the lobby module's set-up (it takes the platform
// adapter as its popup adapter), which sits above this room: its wiring sets
// it once per process. Unset, the lobby set-up does nothing. Main thread
// only.
struct LobbySetupSeam {
    // Called with the platform adapter, the lobby module's popup adapter.
    static inline std::function<void(QuarloAdapter&)> Initialize;
};
