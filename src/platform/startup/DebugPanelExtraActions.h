#pragma once

#ifdef GONDEL_DEV_TOOLS

#include "engine/tasks/Task.h"

// What the platform adds to the device's debug panel in builds with the
// development tools: the signed-in user's id in the panel's system
// information (once per process), and a cleared console after a return from
// the background that timed the session out.
//
// Init waits for the configuration, then, when the device has a panel,
// registers the login action with the user controller and the return handler
// with the background controller that exist at that moment (each replacing
// its earlier registration, so a second Init leaves one of each). Forgotten
// when the world goes. Main thread only.
class DebugPanelExtraActions {
public:
    DebugPanelExtraActions() = delete;

    static constexpr const char* USER_ID_TITLE = "User ID";
    static constexpr const char* USER_DATA_CATEGORY = "User Data";

    static void Init();
    // Whether the user id was added to the panel.
    static bool SystemInfoCreated() { return systemInfoCreated; }

private:
    static engine::Task<void> InitBody();

    static inline bool systemInfoCreated = false;
};

#endif
