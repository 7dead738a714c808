/*
 * Null-tolerant lookups for the navigation bar: a toggle's button interface and the table's
 * haptics service. Either may return null, so callers have to check the result.
 */
#include "cardgame/NavBarComponent.h"

#include "cardgame/HapticFeedbackWrapperService.h"
#include "cardgame/IToggleButton.h"
#include "cardgame/ServiceProvider.h"
#include "engine/core/GameObject.h"

IToggleButton* NavBarComponent::ToggleOn(engine::GameObject* toggle) {
    return toggle != nullptr ? toggle->GetComponent<IToggleButton>() : nullptr;
}

HapticFeedbackWrapperService* NavBarComponent::TableHaptics() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->hapticFeedbackWrapperService.Get() : nullptr;
}
