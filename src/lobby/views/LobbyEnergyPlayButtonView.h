#pragma once

#include "lobby/views/LobbyPlayButtonBaseView.h"

// A play button that lets the player in only when the energy balance covers
// the table's energy cost; otherwise the subclass shows the shortfall.
class LobbyEnergyPlayButtonView : public LobbyPlayButtonBaseView {
public:
    static constexpr const char* ENERGY_TYPE = "EG";

    // The click sound, then EnterGame or ShowInsufficientEntryFee.
    void ButtonClicked() override;
    // The signed-in user's "EG" balance is at least the table's EnergyAmount;
    // false without a user or a table.
    virtual bool CanEnterGame() const;
    virtual void ShowInsufficientEntryFee() = 0;
};
