/*
 * Gives the entries null-tolerant lookups for their switch and the table's haptics, so a caller
 * tests one result instead of each link on the way.
 */
#include "cardgame/navbar/NavBarComponent.h"

#include "cardgame/navbar/IToggleButton.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/GameObject.h"

IToggleButton* NavBarComponent::ToggleOn(engine::GameObject* toggle) {
    return toggle != nullptr ? toggle->GetComponent<IToggleButton>() : nullptr;
}

HapticFeedbackWrapperService* NavBarComponent::TableHaptics() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->hapticFeedbackWrapperService.Get() : nullptr;
}
