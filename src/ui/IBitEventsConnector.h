#pragma once

// A relay between feature modules: it listens to one module's events and
// moves another. QuarloBitEventsConnector makes and starts each one.
class IBitEventsConnector {
public:
    virtual ~IBitEventsConnector() = default;
    // Starts the relay's wiring and returns at once.
    virtual void Initialize() = 0;
};
