#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/IBitEventsConnector.h"

// Starts the relays between feature modules once per run of the app. The
// relays are found in a registry of factories, one entry per relay class,
// filled by the relays' modules before start-up (RegisterConnector). The
// instances made are kept here for the rest of the run. Both the started
// flag and the instances are forgotten when the world ends (tests, a new
// world). Main thread only.
class QuarloBitEventsConnector {
public:
    using Factory = std::function<std::unique_ptr<IBitEventsConnector>()>;

    QuarloBitEventsConnector() = delete;

    // The first call makes one instance from every registered factory, in
    // registration order, and calls its Initialize; later calls return at
    // once. A factory that yields null is skipped with a Warn line; one that
    // throws, or a relay whose Initialize throws, is logged and the others
    // still start.
    static void Initialize();
    // Adds a relay class under name; a name given again replaces its
    // factory. An empty factory is ignored.
    static void RegisterConnector(const std::string& name, Factory factory);
    static bool IsInitialized();
};
