#pragma once

#include "lobby/views/MenuPanelButtonBaseView.h"

// The side menu's how-to-play entry: opens the configured how-to-play
// popup ("HowToPlay" when none is configured) without darkening or blocking
// the lobby behind it.
class MenuPanelTutorialButtonView : public MenuPanelButtonBaseView {
public:
    static constexpr const char* DEFAULT_KEY = "HowToPlay";

    void OnButtonClick() override;
};
