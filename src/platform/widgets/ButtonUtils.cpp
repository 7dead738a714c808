/*
 * Gets a button's click protection, adding the component when missing, so repeated calls share
 * one.
 */
#include "platform/widgets/ButtonUtils.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

ButtonDoubleClickProtection& ButtonUtils::GetButtonDoubleClickProtection(engine::Button& button) {
    return button.GameObject().GetOrAddComponent<ButtonDoubleClickProtection>();
}
