#pragma once

#include <string>
#include <vector>

#include "lobby/views/MenuPanelButtonBaseView.h"

// The side menu's support entry: sends "Side_menu:Button_clicked" for
// "SUPPORT", then opens the configured support popup ("SupportPopup" when
// none is configured), darkening and blocking.
class MenuPanelSupportButtonView : public MenuPanelButtonBaseView {
public:
    static constexpr const char* DEFAULT_KEY = "SupportPopup";
    static constexpr const char* BUTTON_CLICKED_EVENT = "Side_menu:Button_clicked";

    void OnButtonClick() override;

    // Template field.
    std::vector<std::string> _analyticsChannels{"Development", "Lobby", "SideMenu"};
};
