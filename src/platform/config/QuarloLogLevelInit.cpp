/*
 * Applies the default production environment's log level, whichever environment is currently
 * selected, and leaves the logger alone when none is found.
 */
#include "platform/config/QuarloLogLevelInit.h"

#include "platform/config/QuarloConfigManager.h"
#include "platform/logging/QuarloLogger.h"

void QuarloLogLevelInit::OnQuarloConfigLoaded() {
    const auto* config = QuarloConfigManager::QuarloConfig();
    if (config == nullptr)
        return;
    if (const auto* prod = config->Envs().GetDefaultProd())
        QuarloLogger::SetMinLoggingLevel(prod->LoggingLevel());
}
