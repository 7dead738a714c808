#pragma once

#include <functional>

#include "engine/core/Component.h"

// Tells the notifications controller when the application goes to the
// background or comes back. Its object survives scene loads.
class QuarloBackgroundListener : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "NotificationBackgroundListener";

    // A new object "NotificationBackgroundListener" with a listener calling
    // action with the pause flag.
    static QuarloBackgroundListener& Create(std::function<void(bool)> action);
    // Replaces the action (empty: none).
    void Initialize(std::function<void(bool)> action) { _onApplicationPause = std::move(action); }

protected:
    void Created() override;
    void ApplicationPause(bool paused) override;

private:
    std::function<void(bool)> _onApplicationPause;
};
