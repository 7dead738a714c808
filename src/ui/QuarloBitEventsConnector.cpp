/*
 * Keeps two stores with different lifetimes: a static list of named factories, and a per-world
 * record of the connectors made from them. Registering only adds to the list. Initialize turns the
 * list into running connectors once per world, and a new world starts with a fresh record but the
 * same factories.
 */
#include "ui/QuarloBitEventsConnector.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/WorldScoped.h"
#include "platform/logging/QuarloLogger.h"

namespace {

struct Registry {
    std::vector<std::pair<std::string, QuarloBitEventsConnector::Factory>> factories;
};

// The relay classes outlive worlds: modules register them once.
Registry& Factories() {
    static Registry registry;
    return registry;
}

// What a run started: forgotten with the world.
struct Started {
    bool _initialized = false;
    std::vector<std::unique_ptr<IBitEventsConnector>> connectors;
};

Started& State() {
    return engine::WorldScoped<Started>::GetOrCreate();
}

}  // namespace

void QuarloBitEventsConnector::RegisterConnector(const std::string& name, Factory factory) {
    if (!factory)
        return;
    for (auto& entry : Factories().factories) {
        if (entry.first == name) {
            // Replacing in place keeps the position in the start order: after A, B and A again, A
            // still starts first, with its new factory.
            entry.second = std::move(factory);
            return;
        }
    }
    Factories().factories.emplace_back(name, std::move(factory));
}

bool QuarloBitEventsConnector::IsInitialized() {
    // Only looks the record up, unlike State(), so asking does not create one. No record means not
    // initialised.
    const Started* state = engine::WorldScoped<Started>::Get();
    return state != nullptr && state->_initialized;
}

void QuarloBitEventsConnector::Initialize() {
    Started& state = State();
    if (state._initialized)
        return;
    // Set before any factory runs, so that a connector which calls Initialize from its own start
    // returns at once instead of starting everything again.
    state._initialized = true;
    // A copy: a relay's start may register another class.
    const auto factories = Factories().factories;
    for (const auto& [name, factory] : factories) {
        try {
            std::unique_ptr<IBitEventsConnector> connector = factory();
            if (!connector) {
                QuarloLogger::Warn("No events connector made for " + name);
                continue;
            }
            // The reference stays valid after the move, because only the pointer changes place,
            // not the object. Storing the connector first also means that it remains owned here
            // when its Initialize throws.
            IBitEventsConnector& started = *connector;
            state.connectors.push_back(std::move(connector));
            started.Initialize();
        } catch (const std::exception& e) {
            QuarloLogger::Error("Failed starting events connector " + name + ": " + e.what());
        }
    }
}
