#pragma once

#include <functional>

// How the start-up reaches the lobby module's set-up (it takes the platform
// adapter as its popup adapter), which sits above this room: its wiring sets
// it once per process. Unset, the lobby set-up does nothing. Main thread
// only.
struct LobbySetupSeam {
    static inline std::function<void()> Initialize;
};
