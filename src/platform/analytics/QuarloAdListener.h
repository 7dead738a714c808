#pragma once

#include <functional>

#include "engine/core/Component.h"

// Tells its ad manager when the application is paused or resumed. Its object
// survives scene loads.
class QuarloAdListener : public engine::Component {
public:
    // Called with the pause flag; may be empty.
    std::function<void(bool)> onApplicationPause;

    void Init(std::function<void(bool)> action) { onApplicationPause = std::move(action); }

protected:
    void Created() override;
    void ApplicationPause(bool paused) override;
};
