#pragma once

#include "lobby/views/MenuPanelButtonBaseView.h"

// The side menu's FAQ entry: opens the current environment's FAQ page in
// the browser; nothing without an environment or an address.
class MenuPanelFAQsButtonView : public MenuPanelButtonBaseView {
public:
    void OnButtonClick() override;
};
