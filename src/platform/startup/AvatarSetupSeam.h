#pragma once

#include <functional>

// How the start-up reaches the flat avatar module, which sits above this
// room: its wiring sets both once per process. Unset, the avatar set-up does
// nothing. Main thread only.
struct AvatarSetupSeam {
    // Whether the flat avatar controller exists (QO.C.FlatAvatar).
    static inline std::function<bool()> ControllerExists;
    // Creates the flat avatar controller and keeps it as QO.C.FlatAvatar.
    static inline std::function<void()> CreateController;

    static bool IsSet() { return ControllerExists && CreateController; }
};
