#pragma once

#include <cstdint>

#include "platform/socket/QuarloBackgroundController.h"

// The platform's background watcher: the session time-out comes from the
// configuration (game.SessionTimeoutProduction, 300 s without one), and a
// timed-out return cancels every REST request in flight and reloads the
// client with the reason "Session Timeout".
class QuarloPlatformBackgroundController : public QuarloBackgroundController {
public:
    int32_t SessionTimeoutSeconds() const override;
    void OnTimeout() override;
};
