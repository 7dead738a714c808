/*
 * Adds two hooks to the debug panel, both set up by a task that Init starts and does not wait for.
 * The task waits for the configuration and stops if there is no available panel. Otherwise it
 * stores a login action and a background-return handler in one world-scoped object. Each handler
 * looks the panel up again when it runs.
 */
#include "platform/startup/DebugPanelExtraActions.h"

#ifdef GONDEL_DEV_TOOLS

#include <string>

#include "device/Services.h"
#include "engine/core/WorldScoped.h"
#include "engine/events/Event.h"
#include "engine/tasks/Forget.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/user/LoginActionRegistration.h"
#include "platform/user/QuarloUserController.h"
#include "platform/user/QuarloUserModel.h"

namespace {

// The registrations Init made, so that a second Init replaces them.
struct Registrations {
    LoginActionRegistration login;
    engine::ScopedSubscription backFromBackground;
};

}  // namespace

void DebugPanelExtraActions::Init() {
    engine::ResetWithWorld<DebugPanelExtraActions>([] { systemInfoCreated = false; });
    engine::Forget(InitBody(), "DebugPanelExtraActions.Init");
}

engine::Task<void> DebugPanelExtraActions::InitBody() {
    co_await QuarloConfigManager::QuarloConfigLoaded();
    const auto panel = device::Services::Current().DebugPanel;
    if (!panel || !panel->IsAvailable())
        co_return;
    // The world owns both registrations, so they outlive this coroutine, which ends right after
    // making them.
    auto& registrations = engine::WorldScoped<Registrations>::GetOrCreate();
    // Made before the user controller (the global manager's object comes
    // first): the action waits for it.
    registrations.login.Register([](const Response&) {
        // Logins can repeat within a world; without this check each one would add another id row.
        if (systemInfoCreated)
            return;
        QuarloUserController* users = QuarloUserController::Instance();
        QuarloUserModel* user = users != nullptr ? users->UserModel() : nullptr;
        const auto current = device::Services::Current().DebugPanel;
        if (user == nullptr || !current)
            return;
        current->SystemInfo().Add(USER_ID_TITLE, std::to_string(user->ID()), USER_DATA_CATEGORY);
        // Set only after the row is added, so a login that found no user or no panel leaves it
        // false and the next login tries again.
        systemInfoCreated = true;
    });
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance()) {
        registrations.backFromBackground =
            background->OnBackFromBackground.AddScoped([](bool timedOut, engine::Duration) {
                // A short trip to the background keeps the console's contents.
                if (!timedOut)
                    return;
                if (const auto current = device::Services::Current().DebugPanel)
                    current->ClearConsole();
            });
    }
}

#endif
