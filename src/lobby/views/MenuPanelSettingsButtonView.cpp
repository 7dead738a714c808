/*
 * Opens the settings popup under the key SettingsPopupView supplies.
 */
#include "lobby/views/MenuPanelSettingsButtonView.h"

#include "lobby/views/SettingsPopupView.h"

void MenuPanelSettingsButtonView::OnButtonClick() {
    OpenPopup(SettingsPopupView::PopupKey(), true, true);
}
