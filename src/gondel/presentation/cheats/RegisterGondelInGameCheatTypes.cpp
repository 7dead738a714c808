/*
 * Registers the component types of the match cheats popup with the engine's type registry, tying
 * each name to a C++ field or method. The whole body exists only when GONDEL_DEV_TOOLS is defined,
 * so a caller has to be under the same condition.
 */
#include "gondel/flow/match/GondelTypeRegistrations.h"

#ifdef GONDEL_DEV_TOOLS

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/cheats/GondelInGameCheatsCardSelectorButtonView.h"
#include "gondel/presentation/cheats/GondelInGameCheatsCardsSelectorView.h"
#include "gondel/presentation/cheats/GondelInGameCheatsPopup.h"
#include "gondel/presentation/cheats/GondelInGameGeneralCheatsView.h"
#include "ui/RegisterUiBaseTypes.h"

// The name strings are independent of the C++ identifiers: renaming a member in code does not
// rename its registration, and changing a string breaks whatever refers to the old name.
void RegisterGondelInGameCheatTypes(engine::Types& types) {
    using Popup = GondelInGameCheatsPopup;
    auto popup = types.Component<Popup>("GondelInGameCheatsPopup");
    // The popup's registration goes through PopupFields first, and its own panel list is then
    // added to the result.
    PopupFields<Popup>(popup).Field("panelsList", &Popup::panelsList);

    using General = GondelInGameGeneralCheatsView;
    // The view's SetHand is not registered here; it is reached in code, through the two hand
    // methods and the card selector's callback. EndGame is overloaded, so its bare address would
    // be ambiguous: each static_cast picks one overload, and the numeric one gets the separate
    // name "EndGameNumber".
    types.Component<General>("GondelInGameGeneralCheatsView")
        .Field("_cardsSelectorWindow", &General::_cardsSelectorWindow)
        .Field("_myHandInputField", &General::_myHandInputField)
        .Field("_oppHandInputField", &General::_oppHandInputField)
        .Field("_selectedHighlights", &General::_selectedHighlights)
        .Method("SetColor", &General::SetColor)
        .Method("QuickAdd", &General::QuickAdd)
        .Method("SetPhaseWinner", &General::SetPhaseWinner)
        .Method("LogTasks", &General::LogTasks)
        .Method("OnPlayerHandEditorClicked", &General::OnPlayerHandEditorClicked)
        .Method("OnBotHandEditorClicked", &General::OnBotHandEditorClicked)
        .Method("ToggleQuickLastCard", &General::ToggleQuickLastCard)
        .Method("SelectColor", &General::SelectColor)
        .Method("SetPlayerHand", &General::SetPlayerHand)
        .Method("SetOpponentHand", &General::SetOpponentHand)
        .Method("EndGame", static_cast<void (General::*)(const std::string&)>(&General::EndGame))
        .Method("EndGameNumber", static_cast<void (General::*)(int32_t)>(&General::EndGame));

    using Selector = GondelInGameCheatsCardsSelectorView;
    // This SetHand belongs to the selector and is a different method from the general view's
    // method of the same name.
    types.Component<Selector>("GondelInGameCheatsCardsSelectorView")
        .Field("_colorsBGs", &Selector::_colorsBGs)
        .Field("_cardSelectorButton", &Selector::_cardSelectorButton)
        .Field("_buttonsHolder", &Selector::_buttonsHolder)
        .Method("Reset", &Selector::Reset)
        .Method("SetHand", &Selector::SetHand)
        .Method("Close", &Selector::Close);

    using Button = GondelInGameCheatsCardSelectorButtonView;
    types.Component<Button>("GondelInGameCheatsCardSelectorButtonView")
        .Field("_cardName", &Button::_cardName)
        .Field("_amountText", &Button::_amountText)
        .Field("_bg", &Button::_bg)
        .Method("Add", &Button::Add)
        .Method("Subtract", &Button::Subtract);
}

#endif  // GONDEL_DEV_TOOLS
