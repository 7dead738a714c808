#include "platform/foundation/QuarloLogLevelInit.h"

#include "platform/foundation/QuarloConfigManager.h"
#include "platform/foundation/QuarloLogger.h"

void QuarloLogLevelInit::OnQuarloConfigLoaded() {
    const auto* config = QuarloConfigManager::QuarloConfig();
    if (config == nullptr)
        return;
    if (const auto* prod = config->Envs().GetDefaultProd())
        QuarloLogger::SetMinLoggingLevel(prod->LoggingLevel());
}
