/*
 * Forwards to QuarloConfigManager on every call and keeps no copy.
 */
#include "platform/startup/QO.h"

#include "platform/foundation/QuarloConfigManager.h"

const QuarloConfig* QO::Config() {
    return QuarloConfigManager::QuarloConfig();
}
