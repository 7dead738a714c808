#pragma once

#include <initializer_list>

#include "engine/core/SceneManager.h"

// Empty stand-ins for the scenes a lobby test moves to. Scene registrations
// belong to the test's world and the first one stays, so where the test
// itself read the shipped catalogue first the real scenes load instead: the
// real "MatchMaking" goes on into the shipped table scene, whose socket the
// tests' environment does not describe. Such tests allow its Error line.
inline constexpr const char* kTableSceneWithoutSocketLine =
    "QuarloSocketServerManager cannot be created";

inline void RegisterSceneStandIns(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (!engine::SceneManager::IsRegistered(name))
            engine::SceneManager::Register(name, [](engine::Scene&) {});
}
