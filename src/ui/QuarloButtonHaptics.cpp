/*
 * Hooks a haptic preset onto the click of the button on the same object. Start adds the action
 * once, and each accepted click reads hapticPattern anew, so a changed preset counts from the next
 * press.
 */
#include "ui/QuarloButtonHaptics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void QuarloButtonHaptics::Start() {
    engine::Button* button = GameObject().GetComponent<engine::Button>();
    if (button == nullptr)
        return;
    // The action is held by the button's protection and can outlive this component, hence the
    // tested reference instead of a bare this.
    engine::Ref<QuarloButtonHaptics> self(this);
    ButtonUtils::GetButtonDoubleClickProtection(*button).AddButtonClickedAction([self] {
        if (self)
            self->PlayHaptics();
    });
}

void QuarloButtonHaptics::PlayHaptics() {
    QO::C().Haptics().PlayPreset(hapticPattern);
}
