/*
 * Keeps the one controller in world-scoped storage, where both Instance and
 * QuarloControllers::Localization look it up, and raises the language event.
 */
#include "platform/localisation/QuarloLocalizationController.h"

#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QuarloControllers.h"

QuarloLocalizationController* QuarloLocalizationController::Instance() {
    return engine::WorldScoped<QuarloLocalizationController>::Get();
}

QuarloLocalizationController& QuarloLocalizationController::SetInstance(
    std::unique_ptr<QuarloLocalizationController> controller) {
    engine::WorldScoped<QuarloLocalizationController>::Set(std::move(controller));
    // The argument was moved into the store above, so the reference has to come from Instance.
    return *Instance();
}

void QuarloLocalizationController::InvokeLanguageUpdate() {
    ActionUtilities::SafeInvoke(OnLanguageChanged);
}

QuarloLocalizationController* QuarloControllers::Localization() {
    return QuarloLocalizationController::Instance();
}
