#pragma once

#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"

class QuarloConfig;

// The platform's service locator: QO::C() the controllers, QO::M() the
// models, QO::Config() the loaded configuration. Reach a controller through
// it at the moment of use rather than keeping a reference.
//
//   auto host = QO::C().Env().GetServerHost("CDN");
//   if (const QuarloConfig* config = QO::Config()) ...
//
// Main thread only.
class QO {
public:
    QO() = delete;

    static QuarloControllers& C() { return QuarloControllers::Instance(); }
    static QuarloModels& M() { return QuarloModels::Instance(); }
    // The configuration copy that QuarloConfigManager keeps, or null until it
    // is loaded. Read-only: nobody changes it after the load. Defined in the
    // config room (QuarloConfigManager), which its callers link to read it.
    static const QuarloConfig* Config();
};
