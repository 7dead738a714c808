#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
class CraftingEnterButtonView;

// Starts the village enter button's reminder when the lobby comes into
// view: at the first lobby entry animation after each enable it starts the
// button's reminder flow (after the crafting tutorial), and the first popup
// shown afterwards cancels it. Main thread only.
class CraftingReminderButtonHandler : public engine::Component {
public:
    // One reminder per enable: stops following the lobby entry, starts the
    // button's flow (not awaited) and follows the popups shown.
    void StartReminderFlow();
    // A popup showed: the button's reminder counts as shown.
    void CancelReminderFlow(engine::GameObject* popup);

    // Template fields.
    engine::Ref<CraftingEnterButtonView> enterButtonView;

protected:
    void Enabled() override;
    void Disabled() override;
};
