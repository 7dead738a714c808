/*
 * Turns animation events into lines of text that a test can compare. Registered methods are found
 * by name, and each one appends to the log the test has set.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"

// A component that handles animation events by registered methods and
// writes each call to a shared log as "name" or "name:arg".
class EventRecorder : public engine::Component {
public:
    // Borrowed from the test, which must keep it alive as long as events can arrive. While it is
    // null, calls are dropped silently.
    std::vector<std::string>* log = nullptr;
    std::string prefix;

    void Hit() { Write("Hit"); }
    void Count(int32_t n) { Write("Count:" + std::to_string(n)); }
    // std::to_string gives six decimals, so 2.5 becomes "2.500000" and is cut to "2.50".
    void Scale(float f) { Write("Scale:" + std::to_string(f).substr(0, 4)); }
    void Say(std::string text) { Write("Say:" + text); }
    // Writes before throwing, so the log proves that the handler was reached.
    void Boom() {
        Write("Boom");
        throw std::runtime_error("boom");
    }
    void Die() {
        Write("Die");
        engine::Destroy(&GameObject());
    }

    // Must run before events are dispatched, as they name their handlers by these strings.
    static void Register() {
        engine::Types::Global()
            .Component<EventRecorder>("test.EventRecorder")
            .Method("Hit", &EventRecorder::Hit)
            .Method("Count", &EventRecorder::Count)
            .Method("Scale", &EventRecorder::Scale)
            .Method("Say", &EventRecorder::Say)
            .Method("Boom", &EventRecorder::Boom)
            .Method("Die", &EventRecorder::Die);
    }

private:
    void Write(const std::string& what) {
        if (log)
            log->push_back(prefix + what);
    }
};
