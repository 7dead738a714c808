#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

// The reload of the whole client back to the scene "Loader", which then
// starts it again. Callers pass a reason ("Session Timeout", "Social Login",
// "Social Logout"). What must be reset on a reload is reset by the
// subscribers of the two events; process-wide singletons stay.
//
// One instance, QO::C().Get<QuarloReloadController>(). Main thread only.
class QuarloReloadController {
public:
    static constexpr const char* LOADER_SCENE = "Loader";

    QuarloReloadController() = default;
    QuarloReloadController(const QuarloReloadController&) = delete;
    QuarloReloadController& operator=(const QuarloReloadController&) = delete;

    // A blank reason is refused with the Error line "Cannot reload with
    // empty parameter". Otherwise starts, without awaiting it: OnBeforeReload,
    // the single load of "Loader" through the platform scene manager,
    // OnReload, then LastReloadReason and the Info line "App reloaded.
    // Reason: " + reason. A subscriber that throws ends the reload there (the
    // later steps do not run) and is reported as an unobserved task error.
    void Reload(const std::string& reason);

    // The reason of the last completed reload; empty before.
    const std::string& LastReloadReason() const { return m_lastReloadReason; }

    // Raised before the load, and after "Loader" was loaded; subscribers in
    // subscription order.
    engine::Event<> OnBeforeReload;
    engine::Event<> OnReload;

private:
    engine::Task<void> RunReload(std::string reason);

    std::string m_lastReloadReason;
};
