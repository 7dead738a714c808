#pragma once

#include "lobby/views/MenuPanelButtonBaseView.h"

// The side menu's daily bonus entry: opens the daily bonus popup, whatever
// the bonus's state. Hidden in an offline run, where no bonus comes.
class MenuPanelDailyBonusButtonView : public MenuPanelButtonBaseView {
public:
    void OnButtonClick() override;

protected:
    void Start() override;
};
