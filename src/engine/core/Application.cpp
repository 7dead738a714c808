/*
 * Reads and writes the current world's ApplicationState. SetPaused and SetFocused act only on a
 * change and pass it on to components, and a pause also to the world's systems; the quit request
 * and the frame rate are just stored for other code to read.
 */
#include "engine/core/Application.h"

#include <vector>

#include "engine/core/ExceptionGuard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"

#ifndef GONDEL_VERSION
#define GONDEL_VERSION "0.0.0"
#endif

namespace engine {

void Application::SetPaused(bool paused) {
    World& world = World::Current();
    if (world.App().paused == paused)
        return;
    // Stored before the broadcasts, so a hook that reads IsPaused sees the new state, and one that
    // sets the same state again returns at once.
    world.App().paused = paused;
    world.ObjectLifecycle().BroadcastPause(paused);
    world.ForEachSystem([&](WorldSystem& system) {
        ExceptionGuard::Run(typeid(system), "OnApplicationPause",
                            [&] { system.OnApplicationPause(paused); });
    });
}

bool Application::IsPaused() {
    return World::Current().App().paused;
}

void Application::SetFocused(bool focused) {
    World& world = World::Current();
    if (world.App().focused == focused)
        return;
    world.App().focused = focused;
    world.ObjectLifecycle().BroadcastFocus(focused);
}

bool Application::IsFocused() {
    return World::Current().App().focused;
}

void Application::Quit() {
    World::Current().App().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return World::Current().App().quitRequested;
}

bool Application::IsQuitting() {
    return World::Current().App().quitting;
}

int Application::TargetFrameRate() {
    return World::Current().App().targetFrameRate;
}

void Application::SetTargetFrameRate(int fps) {
    World::Current().App().targetFrameRate = fps;
}

std::string Application::Version() {
    return GONDEL_VERSION;
}

}  // namespace engine
