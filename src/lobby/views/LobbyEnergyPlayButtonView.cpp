/*
 * Gates entry to a game on the energy balance, checked anew on each press so that a changed
 * balance counts.
 */
#include "lobby/views/LobbyEnergyPlayButtonView.h"

#include "lobby/model/LobbyModels.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

void LobbyEnergyPlayButtonView::ButtonClicked() {
    PlayClickSoundEffect();
    if (CanEnterGame())
        EnterGame();
    else
        ShowInsufficientEntryFee();
}

bool LobbyEnergyPlayButtonView::CanEnterGame() const {
    // An exact balance is enough: 5 energy enters a table costing 5.
    const QuarloPlatformUserModel* user = QO::M().User();
    return user != nullptr && _tableModel != nullptr &&
           user->GetBalance(ENERGY_TYPE) >= _tableModel->EnergyAmount();
}
