/*
 * Sets nothing up beyond a debug line and ignores the context.
 */
#include "cardgame/navbar/ResignNavBarComponent.h"

#include "platform/logging/QuarloLogger.h"

void ResignNavBarComponent::Init(const std::any& /*context*/) {
    QuarloLogger::Debug("ResignNavBarComp");
}
