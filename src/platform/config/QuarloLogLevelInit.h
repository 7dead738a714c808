#pragma once

#include "platform/config/QuarloConfigComponentAwaiter.h"

// Scene component: once the configuration is loaded, sets the logger's
// minimum level to the log level of the default production environment,
// replacing whatever the level file chose. Does nothing when there is no
// default production environment.
class QuarloLogLevelInit : public QuarloConfigComponentAwaiter {
protected:
    void OnQuarloConfigLoaded() override;
};
