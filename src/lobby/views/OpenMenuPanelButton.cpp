/*
 * Connects the button on the icon's own object to the static call that reaches the live menu
 * panels, so the icon holds no reference to a panel.
 */
#include "lobby/views/OpenMenuPanelButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "lobby/views/MenuPanelView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void OpenMenuPanelButton::Created() {
    auto* button = GameObject().GetComponent<engine::Button>();
    if (button == nullptr)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    protection.RemoveAllOtherListeners();
    // OnClick is virtual, so a tap reaches a subclass's override.
    protection.AddButtonClickedAction([this] { OnClick(); });
}

void OpenMenuPanelButton::OnClick() {
    MenuPanelView::OpenAllMenuPanels();
}
