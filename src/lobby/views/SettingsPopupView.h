#pragma once

#include <string>

#include "ui/PopupView.h"

// The settings popup: a popup with no behaviour of its own, whose template
// holds the settings toggles and the other settings controls. Opened by the
// key the configuration's lobby section names, "SettingsPopup" when it names
// none.
class SettingsPopupView : public PopupView {
public:
    static constexpr const char* DEFAULT_KEY = "SettingsPopup";

    // The configured key, or DEFAULT_KEY when it is blank or there is no
    // configuration.
    static std::string PopupKey();
};
