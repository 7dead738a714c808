#pragma once

#include "lobby/views/EnergyBalanceView.h"

// The lobby's energy view: on the first lobby after a login it shows the
// current balance at once; on a return from a match it may roll from the
// last seen one.
class LobbyEnergyBalanceView : public EnergyBalanceView {
public:
    bool ShouldShowLastBalance() override;
};
