#pragma once

#include "lobby/views/MenuPanelButtonBaseView.h"

// The side menu's settings entry: opens the configured settings popup
// ("SettingsPopup" when none is configured), darkening and blocking.
class MenuPanelSettingsButtonView : public MenuPanelButtonBaseView {
public:
    void OnButtonClick() override;
};
