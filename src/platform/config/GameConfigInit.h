#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

// Scene component of the first scene: starts the one configuration load of
// the process and, a frame later, the debug panel. A later GameConfigInit
// (the first scene again after a reload) does nothing, so the configuration
// is loaded once per process. The flag is forgotten when the world goes.
class GameConfigInit : public engine::Component {
public:
    // Whether a GameConfigInit has started the load.
    static bool Initialized() { return _initialized; }

protected:
    void Created() override;

private:
    // One frame later, once the configuration (which holds the panel's key)
    // is there, initialises the debug panel when the device has one.
    static engine::Task<void> InitDebugPanelInOneFrame();

    static inline bool _initialized = false;
};
