#pragma once

#include <functional>

#include "engine/core/Component.h"

// Tells its owner (the notifications controller, the ad manager) when the
// application goes to the background or comes back. Its object survives
// scene loads, and may outlive its owner, which then empties the action.
class QuarloBackgroundListener : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "NotificationBackgroundListener";

    // A new object named objectName with a listener calling action with the
    // pause flag.
    static QuarloBackgroundListener& Create(std::function<void(bool)> action,
                                            const char* objectName = OBJECT_NAME);
    // Replaces the action (empty: none).
    void Initialize(std::function<void(bool)> action) { _onApplicationPause = std::move(action); }

protected:
    void Created() override;
    void ApplicationPause(bool paused) override;

private:
    std::function<void(bool)> _onApplicationPause;
};
