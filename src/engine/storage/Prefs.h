#pragma once

#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

// The world's key-value store (the device's stored settings). The world owns
// it through this system: the app's first use opens the default store
// (`prefs.sqlite` in the persistent folder), falling back with an Error line
// to a store in memory when that fails, so settings keep working for the run;
// tests hand in KeyValueStore::OpenInMemory() (the engine fixture does).
//
// The store is saved when the application goes to the background
// (Application::SetPaused(true)) and at the end of a run (Loop::Shutdown,
// after every scene was destroyed), and when the world goes away.
// Main thread only.
class Prefs : public WorldSystem {
public:
    Prefs() = default;
    ~Prefs() override = default;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The current world's store; opened as described above on first use.
    // Never fails; the reference stays valid until Use or the world's end.
    static KeyValueStore& Store();
    // Replaces the current world's store (the previous one saves and closes).
    // A null store is ignored.
    static void Use(std::unique_ptr<KeyValueStore> store);

    void OnApplicationPause(bool paused) override;
    void OnShutdown() override;

private:
    KeyValueStore& Get();

    std::unique_ptr<KeyValueStore> m_store;
};

}  // namespace engine
