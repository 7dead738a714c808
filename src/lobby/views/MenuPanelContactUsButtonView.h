#pragma once

#include "lobby/views/MenuPanelButtonBaseView.h"

// The side menu's contact entry: opens the support web page.
class MenuPanelContactUsButtonView : public MenuPanelButtonBaseView {
public:
    void OnButtonClick() override;
};
