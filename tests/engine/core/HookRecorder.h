#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A component that writes "{object}:{hook}" for each lifecycle hook into a
// shared list, so a test can compare whole hook sequences. Disabled also says
// whether the object read active in the hierarchy inside the hook.
class HookRecorder : public engine::Component {
public:
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    bool recordUpdates = false;

protected:
    void Created() override { Record("Created"); }
    void Enabled() override { Record("Enabled"); }
    void Start() override { Record("Start"); }
    void Update() override {
        if (recordUpdates)
            Record("Update");
    }
    void LateUpdate() override {
        if (recordUpdates)
            Record("LateUpdate");
    }
    void Disabled() override {
        Record(GameObject().ActiveInHierarchy() ? "Disabled(active)" : "Disabled(inactive)");
    }
    void Destroyed() override { Record("Destroyed"); }
    void ApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void ApplicationQuit() override { Record("Quit"); }

private:
    void Record(const std::string& hook) { Events().push_back(GameObject().Name() + ":" + hook); }
};

using Events = std::vector<std::string>;
