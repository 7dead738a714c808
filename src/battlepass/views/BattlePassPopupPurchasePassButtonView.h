#pragma once

#include "battlepass/IBattlePassPopupView.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The pass popup's premium purchase button: shown and interactable while
// the premium tier is not held, replaced by the not-available object once it
// is. It follows every OnRefreshModel of the model from Init until it goes.
// What a tap does is bound on the template. Main thread only.
class BattlePassPopupPurchasePassButtonView : public engine::Component, public IInitOnRequest {
public:
    // Template fields.
    engine::Ref<engine::Button> _availablePurchaseButton;
    engine::Ref<engine::GameObject> _notAvailableGO;

    // Follows the model's refreshes and shows its current state; completes
    // at once.
    engine::Task<void> Init() override;
    // Available: a premium tier (the second) that is not held.
    void UpdateButtonView();

protected:
    void Destroyed() override;
};
