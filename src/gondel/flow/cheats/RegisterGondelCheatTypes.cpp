/*
 * Binds the developer cheat components to the string names under which the given engine::Types
 * knows them, with their fields and one callable method. The whole function exists only when
 * GONDEL_DEV_TOOLS is defined, so a call to it has to stand under the same switch.
 */
#include "gondel/flow/match/GondelTypeRegistrations.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/table/EndRound.h"
#include "cardgame/table/Turn.h"
#include "gondel/flow/cheats/GondelCheatsPopup.h"
#include "gondel/flow/cheats/GondelEconomyCheatsPanel.h"
#include "gondel/flow/cheats/GondelGeneralCheatsView.h"
#include "gondel/flow/steps/TestRound.h"
#include "ui/RegisterUiBaseTypes.h"

// The cheats popup, its two panels and the test round.
void RegisterGondelCheatTypes(engine::Types& types) {
    auto popup = types.Component<GondelCheatsPopup>("GondelCheatsPopup");
    // PopupFields takes the popup's registration and returns something that accepts further
    // fields, so panelsList is added in the same chain.
    PopupFields<GondelCheatsPopup>(popup).Field("panelsList", &GondelCheatsPopup::panelsList);
    types.Component<GondelEconomyCheatsPanel>("GondelEconomyCheatsPanel")
        .Field("userGpsInput", &GondelEconomyCheatsPanel::userGpsInput)
        .Field("userUvsInput", &GondelEconomyCheatsPanel::userUvsInput);
    types.Component<GondelGeneralCheatsView>("GondelGeneralCheatsView")
        .Field("userBalanceInput", &GondelGeneralCheatsView::userBalanceInput)
        .Field("userLevelInput", &GondelGeneralCheatsView::userLevelInput)
        .Method("ClearStoredSettings", &GondelGeneralCheatsView::ClearStoredSettings);
    types.Component<TestRound>("TestRound")
        .Field("_endRound", &TestRound::_endRound)
        .Field("_turn", &TestRound::_turn);
}

#endif  // GONDEL_DEV_TOOLS
